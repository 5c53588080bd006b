// Time of one catalogue fit (figures read, circuit fitted) of a four-pole 11 kW and a two-pole
// 315 kW set of figures; a fit must stay well under 10 ms to be run on every button press.

#include "acdrive/calc/catalogue.h"

#include <benchmark/benchmark.h>

namespace {

acdrive::CatalogueTexts Figures(
    const char* power, const char* speed, const char* efficiency, const char* cosphi, const char* mmax)
{
    acdrive::CatalogueTexts t;
    t.power = power;
    t.voltage = "380";
    t.speed = speed;
    t.efficiency = efficiency;
    t.powerFactor = cosphi;
    t.breakdownRatio = mmax;
    return t;
}

void BM_CatalogueFit(benchmark::State& state, const acdrive::CatalogueTexts& texts)
{
    for (auto _ : state) {
        acdrive::CatalogueFit fit = acdrive::FitCatalogue(acdrive::ReadCatalogueFigures(texts));
        benchmark::DoNotOptimize(fit);
    }
}

BENCHMARK_CAPTURE(BM_CatalogueFit, FourPole11kW, Figures("11", "1450", "87,5", "0,87", "2,9"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CatalogueFit, TwoPole315kW, Figures("315", "2980", "96,2", "0,9", "2,8"))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
