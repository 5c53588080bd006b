/*
 * A chart of the speed and a second quantity against time, with separate left and right axes. The
 * Add and Clear functions only edit the lists speedPoints_ and loadPoints_. Refresh pushes those
 * lists into the series, builds the stair line from the load points and fits all three axes. The
 * getters read the series, so they reflect the last Refresh and not points added since.
 * PictureBytes grabs the widget as drawn and encodes it as a bitmap in memory.
 */
#include "acdrive/ui/tachochart.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/chartstyle.h"
#include "acdrive/ui/secondgraph.h"
#include "common/ui/axisticks.h"

#include <QBuffer>
#include <QChart>
#include <QImage>
#include <QImageWriter>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace acdrive::ui {
namespace {

// A filled diamond mark of the given colour, `size` pixels across.
QImage DiamondMark(const QColor& color, int size)
{
    // Premultiplied ARGB filled transparent, so the corners outside the diamond stay see-through
    // over the chart.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(140), 1));
    painter.setBrush(color);
    const double h = size / 2.0;
    // Corners are inset half a pixel so the 1-pixel pen stays inside the image: for size 9, h is
    // 4.5 and the corners are (4.5,0.5), (8.5,4.5), (4.5,8.5), (0.5,4.5).
    const QPointF diamond[] = { { h, 0.5 }, { size - 0.5, h }, { h, size - 0.5 }, { 0.5, h } };
    painter.drawPolygon(diamond, 4);
    return image;
}

// Sets the axis to span `low` .. `high` with a margin, rounded to a few round marks.
void FitAxis(QValueAxis* axis, double low, double high)
{
    // A zero span gets a pad of a tenth of the value, or 1 at zero: 5 .. 5 becomes 4.5 .. 5.5, and
    // 0 .. 0 becomes -1 .. 1.
    if (low == high) {
        const double pad = low == 0.0 ? 1.0 : std::abs(low) * 0.1;
        low -= pad;
        high += pad;
    } else {
        // A twentieth of each end apart, so that the span of the largest values cannot overflow.
        const double pad = high * 0.05 - low * 0.05;
        // For 10 .. 30 the pad is 1, giving 9 .. 31 before rounding to ticks.
        low -= pad;
        high += pad;
    }
    drive::ui::FitAxisToTicks(axis, low, high);
}

void FitAxisY(QValueAxis* axis, const QList<QPointF>& points)
{
    // An empty list has no extremes, and minmax_element would return end(), so the axis keeps the
    // default span.
    if (points.isEmpty()) {
        axis->setRange(0.0, 1.0);
        return;
    }
    // Compared by y only; lo and hi point at the lowest and highest values.
    const auto [lo, hi] = std::minmax_element(
        points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    FitAxis(axis, lo->y(), hi->y());
}

} // namespace

TachogramChart::TachogramChart(Look look, QWidget* parent)
    : QChartView(parent)
    , speed_(new QLineSeries)
    , loadSteps_(new QLineSeries)
    , loadMarks_(new QScatterSeries)
    , timeAxis_(new QValueAxis)
    , speedAxis_(new QValueAxis)
    , loadAxis_(new QValueAxis)
{
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    ApplyRussianNumbers(c);
    c->setTitle(QStringLiteral("<div align=\"center\">%1<br>%2</div>")
                    .arg(QString::fromUtf8(kChartTitleFirst), QString::fromUtf8(kChartTitleSecond)));
    QFont titleFont = c->titleFont();
    titleFont.setBold(true);
    c->setTitleFont(titleFont);
    c->setMargins(QMargins(4, 2, 4, 2));

    const bool editor = look == Look::Editor;
    speed_->setName(QString::fromUtf8(kSpeedAxis));
    speed_->setPen(QPen(Qt::blue, editor ? 3 : 2));
    // The editor look draws diamond images as marks; the main window look draws the series' own
    // point marks.
    if (editor) {
        speed_->setLightMarker(DiamondMark(Qt::blue, 9));
    } else {
        speed_->setPointsVisible(true);
        speed_->setMarkerSize(5);
    }
    loadSteps_->setName(QString::fromUtf8(kLoadSeriesInitial));
    loadSteps_->setPen(QPen(Qt::red, 2));
    loadMarks_->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    loadMarks_->setMarkerSize(8);
    loadMarks_->setColor(Qt::red);
    loadMarks_->setBorderColor(QColor(Qt::red).darker(140));

    c->addSeries(speed_);
    c->addSeries(loadSteps_);
    c->addSeries(loadMarks_);

    timeAxis_->setTitleText(QString::fromUtf8(kTimeAxis));
    speedAxis_->setTitleText(QString::fromUtf8(kSpeedAxis));
    // The editor starts with the moments of inertia, the second graph selected at start.
    if (editor)
        loadAxis_->setTitleText(QString::fromUtf8(kSecondGraphs[1].axisTitle));
    if (editor) {
        speedAxis_->setTitleBrush(Qt::blue);
        loadAxis_->setTitleBrush(Qt::red);
    }
    // All three axes start at 0 .. 1, so the chart has a valid range before the first Refresh.
    for (QValueAxis* axis : { timeAxis_, speedAxis_, loadAxis_ }) {
        axis->setLabelFormat(QStringLiteral("%.6g"));
        axis->setRange(0.0, 1.0);
    }
    c->addAxis(timeAxis_, Qt::AlignBottom);
    c->addAxis(speedAxis_, Qt::AlignLeft);
    c->addAxis(loadAxis_, Qt::AlignRight);
    speed_->attachAxis(timeAxis_);
    speed_->attachAxis(speedAxis_);
    // Stairs and marks share the time axis and the right axis, so each mark sits on a corner of
    // the stairs.
    for (QXYSeries* series : { static_cast<QXYSeries*>(loadSteps_), static_cast<QXYSeries*>(loadMarks_) }) {
        series->attachAxis(timeAxis_);
        series->attachAxis(loadAxis_);
    }

    if (editor) {
        c->legend()->hide();
        SetGradientVisible(true);
    } else {
        c->legend()->setAlignment(Qt::AlignBottom);
        // Both load series carry the same name after SetLoadTitles, so hiding the marks' legend
        // entry lists the load only once.
        for (QLegendMarker* marker : c->legend()->markers(loadMarks_))
            marker->setVisible(false);
    }
}

void TachogramChart::ClearSpeed()
{
    speedPoints_.clear();
}

void TachogramChart::AddSpeedPoint(double time, double speed)
{
    speedPoints_.append(QPointF(time, speed));
}

void TachogramChart::ClearLoad()
{
    loadPoints_.clear();
}

void TachogramChart::AddLoadPoint(double time, double value)
{
    loadPoints_.append(QPointF(time, value));
}

void TachogramChart::SetLoadTitles(const QString& axisTitle, const QString& seriesTitle)
{
    loadAxis_->setTitleText(axisTitle);
    loadSteps_->setName(seriesTitle);
    loadMarks_->setName(seriesTitle);
}

void TachogramChart::Refresh()
{
    speed_->replace(speedPoints_);
    loadMarks_->replace(loadPoints_);
    QList<QPointF> steps;
    // Each value is drawn from the previous point's time up to its own. Points (1,5), (3,8), (4,2)
    // give (1,5), (1,8), (3,8), (3,2), (4,2).
    for (qsizetype k = 0; k < loadPoints_.size(); ++k) {
        if (k > 0)
            steps.append(QPointF(loadPoints_[k - 1].x(), loadPoints_[k].y()));
        steps.append(loadPoints_[k]);
    }
    loadSteps_->replace(steps);

    // The time axis spans both lists exactly, without margin. Only when every time is equal does
    // FitAxis pad it: all at t 2 gives 1.8 .. 2.2 before rounding to ticks.
    QList<QPointF> all = speedPoints_ + loadPoints_;
    if (all.isEmpty()) {
        timeAxis_->setRange(0.0, 1.0);
    } else {
        const auto [lo, hi] = std::minmax_element(
            all.begin(), all.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        if (lo->x() == hi->x())
            FitAxis(timeAxis_, lo->x(), hi->x());
        else
            timeAxis_->setRange(lo->x(), hi->x());
    }
    // Each vertical axis is fitted to its own points only.
    FitAxisY(speedAxis_, speedPoints_);
    FitAxisY(loadAxis_, loadPoints_);
}

void TachogramChart::SetGradientVisible(bool visible)
{
    gradientVisible_ = visible;
    if (visible) {
        // In ObjectBoundingMode, 0 to 1 spans the chart background, so the gradient runs from
        // light yellow at the top to light cyan at the bottom at any size.
        QLinearGradient gradient(0.0, 0.0, 0.0, 1.0);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0.0, QColor(255, 255, 128));
        gradient.setColorAt(1.0, QColor(128, 255, 255));
        chart()->setBackgroundBrush(gradient);
    } else {
        chart()->setBackgroundBrush(Qt::white);
    }
}

QList<QPointF> TachogramChart::speedPoints() const
{
    // Reads the series, so it returns what the last Refresh showed.
    return speed_->points();
}

QList<QPointF> TachogramChart::loadPoints() const
{
    return loadMarks_->points();
}

QString TachogramChart::loadSeriesTitle() const
{
    return loadSteps_->name();
}

QString TachogramChart::rightAxisTitle() const
{
    return loadAxis_->titleText();
}

std::string TachogramChart::PictureBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    // grab renders the view as it is drawn; RGB888 drops the alpha channel. A failed encoding
    // gives an empty string.
    if (!writer.write(grab().toImage().convertToFormat(QImage::Format_RGB888)))
        return {};
    // The string keeps every byte, zeros included, because the copy goes by the array's length.
    return bytes.toStdString();
}

} // namespace acdrive::ui
