/*
 * Fills a Qt chart view, built either as a pie or as a bar chart, with one value per method for
 * each stretch of the diagram, taken from one row of the methods' results tables. Fill works out
 * the stretch count from the working data's point count and hands it to FillPie or FillBar. Both
 * give zeros for the methods that ShownMethods leaves out. values and colours read the filled
 * series back in the same stretch-then-method order.
 */
#include "acdrive/ui/comparisonchart.h"

#include "acdrive/calc/commands.h"
#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/chartstyle.h"
#include "common/ui/axisticks.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace acdrive::ui {
namespace {

// Method numbers match AcCommand values, so the menu caption of command m names method m.
QString MethodCaption(int method)
{
    return QString::fromUtf8(CommandCaption(static_cast<AcCommand>(method)));
}

// A share as a pie mark: at most two decimals, the comma, the percent sign ("12,5 %").
QString PercentText(double share)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QString text = russian.toString(share * 100.0, 'f', 2);
    const QChar comma = russian.decimalPoint().at(0);
    // Trailing zeros, then a bare comma, are chopped only while the comma is present. For example,
    // 0.125 gives "12,50" and then "12,5", while 0.5 gives "50,00", "50,0", "50," and then "50";
    // the loop stops there, before it can touch the integer's zero.
    while (text.contains(comma) && (text.endsWith(u'0') || text.endsWith(comma)))
        text.chop(1);
    return text + QStringLiteral(" %");
}

// The quantities of the rows 1 .. 4 as the side panel names them.
const char* QuantityCaption(int row)
{
    const char* captions[]
        = { kComparisonEfficiency, kComparisonPowerFactor, kComparisonActivePower, kComparisonReactivePower };
    // Any other row gives an empty caption, which leaves the pie's title ending in the colon.
    return row >= 1 && row <= 4 ? captions[row - 1] : "";
}

// Labels of slices below this share of the whole would crowd each other out.
constexpr double kSmallestLabelledShare = 0.02;

// The methods whose results the charts show: those whose last run the comparison keeps (a run
// to its end on the drive now entered); a stopped run or a run on another drive or motor is
// left out, as the comparison window leaves it out.
std::array<bool, kMethodCount + 1> ShownMethods(const AcWorkingData& working)
{
    // Index 0 stays false because methods are numbered from 1.
    std::array<bool, kMethodCount + 1> shown {};
    // Methods count only when the drive described now equals the one the comparison recorded;
    // otherwise every entry stays false.
    const bool sameDrive = DescribeDrive(working) == working.comparedDrive;
    for (int m = 1; m <= kMethodCount; ++m)
        shown[static_cast<std::size_t>(m)]
            = sameDrive && working.completedRuns[static_cast<std::size_t>(m)].has_value();
    return shown;
}

} // namespace

ComparisonChart::ComparisonChart(Kind kind, QWidget* parent)
    : QChartView(parent)
    , kind_(kind)
{
    setRenderHint(QPainter::Antialiasing);
    setInteractive(false);
    QChart* c = chart();
    ApplyRussianNumbers(c);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignBottom);
    QFont titleFont = c->titleFont();
    titleFont.setBold(true);
    c->setTitleFont(titleFont);
    // The pie's title is set on each fill because it names the quantity, while the bar chart keeps
    // one fixed title.
    if (kind == Kind::Pie) {
        pie_ = new QPieSeries;
        pie_->setPieSize(0.62);
        c->addSeries(pie_);
    } else {
        c->setTitle(QString::fromUtf8(kBarChartTitle));
        bars_ = new QBarSeries;
        c->addSeries(bars_);
        stretchAxis_ = new QBarCategoryAxis;
        valueAxis_ = new QValueAxis;
        valueAxis_->setLabelFormat(QStringLiteral("%.6g"));
        c->addAxis(stretchAxis_, Qt::AlignBottom);
        c->addAxis(valueAxis_, Qt::AlignLeft);
        bars_->attachAxis(stretchAxis_);
        bars_->attachAxis(valueAxis_);
    }
}

void ComparisonChart::Fill(const AcWorkingData& working, int row)
{
    // Stretches lie between consecutive points, hence the minus one. Clamping keeps the count
    // between zero and the table's columns, so 4 points give 3 stretches and 0 or 1 points give
    // none.
    const int stretches = std::clamp(static_cast<int>(working.pointCount) - 1, 0, kResultColumns);
    if (kind_ == Kind::Pie)
        FillPie(working, row, stretches);
    else
        FillBar(working, row, stretches);
}

void ComparisonChart::FillPie(const AcWorkingData& working, int row, int stretches)
{
    chart()->setTitle(
        QString::fromUtf8(kBarChartTitle) + QStringLiteral(": ") + QString::fromUtf8(QuantityCaption(row)));
    const std::array<bool, kMethodCount + 1> shownMethods = ShownMethods(working);
    pie_->clear();
    for (int i = 1; i <= stretches; ++i) {
        for (int m = 1; m <= kMethodCount; ++m) {
            // A slice cannot be negative, so the magnitude is used. Methods that are left out
            // still get a zero slice, which keeps kMethodCount slices per stretch in a fixed
            // order.
            const double value = shownMethods[static_cast<std::size_t>(m)]
                ? std::abs(working.methodResults[m].rows[row][i])
                : 0.0;
            QPieSlice* slice = pie_->append(QString(), value);
            slice->setColor(MethodColour(m));
            slice->setBorderColor(Qt::black);
            slice->setBorderWidth(1);
        }
    }
    const QList<QPieSlice*> slices = pie_->slices();
    const double sum = pie_->sum();
    QFont labelFont = chart()->font();
    // Labels use at least 9 points, or more when the chart's font is already larger.
    labelFont.setPointSizeF(std::max(labelFont.pointSizeF(), 9.0));
    for (QPieSlice* slice : slices) {
        // With an all-zero sum no label is shown and nothing is divided by zero. A slice holding
        // 1.5 % of the whole stays unlabelled.
        const bool shown = sum > 0.0 && slice->value() / sum >= kSmallestLabelledShare;
        if (shown) {
            slice->setLabel(PercentText(slice->value() / sum));
            slice->setLabelPosition(QPieSlice::LabelOutside);
            slice->setLabelColor(Qt::black);
            slice->setLabelFont(labelFont);
            slice->setLabelArmLengthFactor(0.12);
        }
        slice->setLabelVisible(shown);
    }
    // The legend is the key of the method colours: one entry per method, from the first stretch.
    const QList<QLegendMarker*> markers = chart()->legend()->markers(pie_);
    // Markers past the first stretch are hidden because their colours repeat those of the first.
    for (qsizetype k = 0; k < markers.size(); ++k) {
        markers[k]->setVisible(k < kMethodCount);
        if (k < kMethodCount)
            markers[k]->setLabel(MethodCaption(static_cast<int>(k) + 1));
    }
}

void ComparisonChart::FillBar(const AcWorkingData& working, int row, int stretches)
{
    // Each fill starts from an empty series before the new sets are appended.
    bars_->clear();
    QStringList categories;
    for (int i = 1; i <= stretches; ++i)
        categories.append(QString::number(i));
    stretchAxis_->setCategories(categories);
    // low and high start at zero, so the value axis always includes zero, even when every value is
    // positive or every value is negative.
    double low = 0.0;
    double high = 0.0;
    const std::array<bool, kMethodCount + 1> shownMethods = ShownMethods(working);
    for (int m = 1; m <= kMethodCount; ++m) {
        auto* set = new QBarSet(MethodCaption(m));
        set->setColor(MethodColour(m));
        set->setBorderColor(Qt::black);
        for (int i = 1; i <= stretches; ++i) {
            const double v
                = shownMethods[static_cast<std::size_t>(m)] ? working.methodResults[m].rows[row][i] : 0.0;
            set->append(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        bars_->append(set);
    }
    // Since the range starts at zero, equal ends mean every value is zero; the axis then runs from
    // 0 to 1 instead of collapsing.
    if (low == high)
        high = 1.0;
    // The top gets five percent of the range as headroom: low -2 and high 10 give an upper bound
    // of 10 + 0.6 = 10.6.
    drive::ui::FitAxisToTicks(valueAxis_, low, high + (high * 0.05 - low * 0.05));
}

QList<double> ComparisonChart::values() const
{
    QList<double> result;
    if (kind_ == Kind::Pie) {
        for (const QPieSlice* slice : pie_->slices())
            result.append(slice->value());
        return result;
    }
    const QList<QBarSet*> sets = bars_->barSets();
    // Every set holds one value per stretch, so the first set's count is the stretch count. With
    // no sets the result is empty.
    const qsizetype stretches = sets.isEmpty() ? 0 : sets.first()->count();
    // The loop goes stretch by stretch and, within each stretch, method by method, matching the
    // pie's slice order.
    for (qsizetype i = 0; i < stretches; ++i) {
        for (const QBarSet* set : sets)
            result.append(set->at(static_cast<int>(i)));
    }
    return result;
}

QList<QColor> ComparisonChart::colours() const
{
    QList<QColor> result;
    if (kind_ == Kind::Pie) {
        for (QPieSlice* slice : pie_->slices())
            result.append(slice->color());
        return result;
    }
    // The order matches values, so the i-th colour belongs to the i-th value.
    const QList<QBarSet*> sets = bars_->barSets();
    const qsizetype stretches = sets.isEmpty() ? 0 : sets.first()->count();
    for (qsizetype i = 0; i < stretches; ++i) {
        for (QBarSet* set : sets)
            result.append(set->color());
    }
    return result;
}

} // namespace acdrive::ui
