#pragma once

// What the window benchmarks of both programs share.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace uibench {

// Settings in a scratch file of their own, so a benchmark never reads or writes the user's.
std::unique_ptr<QSettings> ScratchSettings();

// The lines of a file of the examples folder (a report drivecalc printed, an answers file).
std::vector<std::string> ExampleLines(const char* name);

// The milliseconds from calling `show` until the window it shows (and returns) is exposed and
// has handled its events.
double ShownMs(const std::function<QWidget*()>& show);

// The median of `times`.
double Median(std::vector<double> times);

// Records as the benchmark's result the median milliseconds of a window's first show over seven
// new programs: `show` shows a window of the program it is given and returns it. The program is
// made before the clock starts, or within the time when `timeMaking` (the main window, made with
// its program).
template <typename Program>
void RecordFirstShow(bool timeMaking, const std::function<QWidget*(Program&)>& show)
{
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        std::unique_ptr<Program> program;
        if (!timeMaking)
            program = std::make_unique<Program>(nullptr, ScratchSettings());
        times.push_back(ShownMs([&] {
            if (!program)
                program = std::make_unique<Program>(nullptr, ScratchSettings());
            return show(*program);
        }));
    }
    QTest::setBenchmarkResult(Median(times), QTest::WalltimeMilliseconds);
}

} // namespace uibench
