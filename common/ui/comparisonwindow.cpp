/*
 * Builds a non-modal window that shows the rows a ComparisonSource gives for the current yearly
 * settings as a table and a stacked bar chart of yearly cost, with export and print. The
 * constructor lays out the setting fields, the notes, the table, the chart and the buttons, then
 * calls Refresh once. Refresh is the one path that asks source_.rows for rows_ with settings_ and
 * rebuilds both views through FillTable and FillChart. SettingsEdited writes valid field texts
 * into settings_ and the stored ProgramSettings before refreshing, and export and print refresh
 * first so they act on current rows. The event override refreshes on each activation, and widens
 * and centres the window on its first show only.
 */
#include "common/ui/comparisonwindow.h"

#include "common/numbertext.h"
#include "common/ui/axisticks.h"
#include "common/ui/keyfilter.h"
#include "common/ui/placement.h"
#include "common/ui/programsettings.h"
#include "common/ui/text.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace drive::ui {
namespace {

// The background of the cheapest row.
const QColor kCheapestBackground(214, 240, 214);

// A heading broken after its comma, so that the columns stay narrow: "W за цикл,\nкВт·ч".
QString ShownHeading(ComparisonColumn column)
{
    return Text(ComparisonHeading(column)).replace(QStringLiteral(", "), QStringLiteral(",\n"));
}

QString Escaped(const std::string& text)
{
    // The text is HTML-escaped so that a name holding "<" or "&" cannot break the markup of the
    // printed table.
    return Text(text).toHtmlEscaped();
}

} // namespace

// stored_ is a reference, so `settings` must outlive the window; settings_ is the window's own
// copy of the yearly pair and changes only through SettingsEdited.
ComparisonWindow::ComparisonWindow(ProgramSettings& settings, ComparisonSource source, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , stored_(settings)
    , source_(std::move(source))
    , settings_(settings.Yearly())
{
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(Text(kComparisonCaption));
    resize(940, 600);

    auto* column = new QVBoxLayout(this);

    auto* settingsRow = new QHBoxLayout;
    auto* hoursLabel = new QLabel(Text(kHoursLabel), this);
    // Both fields start from the stored settings, written by FormatNumber.
    hours_ = new QLineEdit(Text(FormatNumber(settings_.hours)), this);
    hours_->setObjectName(QStringLiteral("HoursEdit"));
    hoursLabel->setBuddy(hours_);
    auto* tariffLabel = new QLabel(Text(kTariffLabel), this);
    tariff_ = new QLineEdit(Text(FormatNumber(settings_.tariff)), this);
    tariff_->setObjectName(QStringLiteral("TariffEdit"));
    tariffLabel->setBuddy(tariff_);
    for (QLineEdit* edit : { hours_, tariff_ }) {
        // Each field is as wide as the text "000000,00" plus a fixed 16 pixels.
        edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000,00")) + 16);
        DecimalCommaFilter::Install(edit);
        // textEdited fires only on the user's edits, not on setText, so filling a field in code
        // never runs SettingsEdited.
        connect(edit, &QLineEdit::textEdited, this, &ComparisonWindow::SettingsEdited);
    }
    settingsRow->addWidget(hoursLabel);
    settingsRow->addWidget(hours_);
    settingsRow->addSpacing(16);
    settingsRow->addWidget(tariffLabel);
    settingsRow->addWidget(tariff_);
    settingsRow->addStretch(1);
    column->addLayout(settingsRow);

    // Stays hidden until SettingsEdited finds a text it cannot take.
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("SettingsRefused"));
    refusal_->setStyleSheet(QStringLiteral("color: #b00000;"));
    refusal_->hide();
    column->addWidget(refusal_);

    auto* formula = new QLabel(Text(kYearlyFormula), this);
    formula->setObjectName(QStringLiteral("YearlyFormula"));
    formula->setWordWrap(true);
    column->addWidget(formula);

    auto* note = new QLabel(Text(source_.note), this);
    note->setObjectName(QStringLiteral("ComparisonNote"));
    note->setWordWrap(true);
    // The note is hidden when the source gives none.
    note->setVisible(!source_.note.empty());
    column->addWidget(note);

    noRuns_ = new QLabel(Text(kNoRunsYet), this);
    noRuns_->setObjectName(QStringLiteral("NoRunsYet"));
    noRuns_->setWordWrap(true);
    noRuns_->setStyleSheet(QStringLiteral("QLabel { background: #fff6d0; padding: 6px; }"));
    column->addWidget(noRuns_);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("ComparisonTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // The column count is set once, from source_.columns; FillTable changes only the row count.
    table_->setColumnCount(static_cast<int>(source_.columns.size()));
    QStringList headings;
    for (ComparisonColumn c : source_.columns)
        headings.append(ShownHeading(c));
    table_->setHorizontalHeaderLabels(headings);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // With stretch 2 for the table and 3 for the chart, spare height is shared 2:3 between them.
    column->addWidget(table_, 2);

    cheapestNote_ = new QLabel(this);
    cheapestNote_->setObjectName(QStringLiteral("CheapestNote"));
    column->addWidget(cheapestNote_);

    chartView_ = new QChartView(this);
    chartView_->setObjectName(QStringLiteral("CostChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(200);
    QChart* chart = chartView_->chart();
    chart->setTitle(Text(kCostChartTitle));
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    // With the Russian locale the axis numbers are written with a decimal comma, like the fields.
    chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart->setMargins(QMargins(4, 4, 4, 4));
    column->addWidget(chartView_, 3);

    auto* buttons = new QHBoxLayout;
    exportButton_ = new QPushButton(Text(kExportCsvButton), this);
    exportButton_->setObjectName(QStringLiteral("ExportButton"));
    printButton_ = new QPushButton(Text(kPrintButton), this);
    printButton_->setObjectName(QStringLiteral("PrintButton"));
    auto* close = new QPushButton(Text(kCloseButton), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(exportButton_, &QPushButton::clicked, this, &ComparisonWindow::ExportCsv);
    connect(printButton_, &QPushButton::clicked, this, &ComparisonWindow::Print);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addLayout(buttons);

    // Refresh must come last, since it uses every widget made above.
    Refresh();
}

ComparisonWindow::~ComparisonWindow() = default;

// Needed width is the header length (all columns), both frames and a vertical scroll bar, plus the
// layout margins, capped at the screen's free width less 40 pixels. The window only grows.
// Example: header 800, frame 1, scroll bar 17, margins 9 and 9 give 837; on a 1366-pixel screen
// the cap is 1326, and a 940-pixel window is left as it is.
void ComparisonWindow::WidenToTable()
{
    const int tableWidth = table_->horizontalHeader()->length() + 2 * table_->frameWidth()
        + table_->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    int wanted = tableWidth + margins.left() + margins.right();
    if (const QScreen* screen = this->screen())
        wanted = std::min(wanted, screen->availableGeometry().width() - 40);
    if (wanted > width())
        resize(wanted, height());
}

// Both texts are parsed on every edit; each bad field gets a red border and its refusal line.
// settings_ and the stored settings change only when both parse, so while one is wrong the last
// valid pair stays in force.
void ComparisonWindow::SettingsEdited()
{
    const std::optional<double> hours = HoursFromText(hours_->text().toStdString());
    const std::optional<double> tariff = TariffFromText(tariff_->text().toStdString());
    const QString wrong = QStringLiteral("QLineEdit { border: 1px solid #b00000; }");
    hours_->setStyleSheet(hours ? QString() : wrong);
    tariff_->setStyleSheet(tariff ? QString() : wrong);
    QStringList refusals;
    if (!hours)
        refusals.append(Text(kHoursRefused));
    if (!tariff)
        refusals.append(Text(kTariffRefused));
    refusal_->setText(refusals.join(QStringLiteral("\n")));
    refusal_->setVisible(!refusals.isEmpty());
    if (!hours || !tariff)
        return;
    settings_ = YearlySettings { *hours, *tariff };
    stored_.SetYearly(settings_);
    Refresh();
}

// rows_ is replaced as a whole. With no rows the notice shows, the chart hides and export and
// print are disabled, but the table and chart are still rebuilt, now empty.
void ComparisonWindow::Refresh()
{
    rows_ = source_.rows(settings_);
    noRuns_->setVisible(rows_.empty());
    chartView_->setVisible(!rows_.empty());
    exportButton_->setEnabled(!rows_.empty());
    printButton_->setEnabled(!rows_.empty());
    FillTable();
    FillChart();
}

void ComparisonWindow::FillTable()
{
    table_->setRowCount(static_cast<int>(rows_.size()));
    QString cheapest;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const ComparisonRow& row = rows_[r];
        // Should several rows be marked cheapest, the last one is named in the note.
        if (row.cheapest)
            cheapest = Text(row.name);
        for (std::size_t c = 0; c < source_.columns.size(); ++c) {
            const ComparisonColumn column = source_.columns[c];
            auto* item = new QTableWidgetItem(Text(ComparisonCellText(row, column)));
            // The method column is left-aligned and the others right-aligned, so figures line up.
            item->setTextAlignment(column == ComparisonColumn::Method ? Qt::AlignLeft | Qt::AlignVCenter
                                                                      : Qt::AlignRight | Qt::AlignVCenter);
            // Every cell of the cheapest row gets the bold font, the background and the tooltip.
            if (row.cheapest) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(kCheapestBackground);
                item->setToolTip(Text(kCheapestMark));
            }
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // Widths and heights are fitted after all cells are filled, so that they match the new texts.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // Before the first show the width is handled by event, on the Show event.
    if (isVisible())
        WidenToTable();
    // The note is emptied and hidden when no row is cheapest.
    cheapestNote_->setText(
        cheapest.isEmpty() ? QString() : Text(kCheapestMark) + QStringLiteral(": ") + cheapest);
    cheapestNote_->setVisible(!cheapest.isEmpty());
}

QChart& ComparisonWindow::costChart()
{
    return *chartView_->chart();
}

// Rebuilds the chart from scratch on each call: the old series and axes go first.
void ComparisonWindow::FillChart()
{
    QChart* chart = chartView_->chart();
    // removeAllSeries also deletes the series it removes.
    chart->removeAllSeries();
    // A removed axis is handed back to the caller, so it is deleted here.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* series = new QStackedBarSeries;
    QStringList names;
    // Both bounds start at 0, so the value axis always includes zero; only a negative cost moves
    // low below it.
    double low = 0;
    double high = 0;
    // One set per run, holding its cost in its own column only, so that each bar has the colour
    // of its method.
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const ComparisonRow& row = rows_[r];
        names.append(Text(row.name));
        auto* set = new QBarSet(Text(row.name));
        // Colours come from the source by the row's key, or gray when the source gives no colour
        // function.
        set->setColor(source_.colour ? source_.colour(row.key) : QColor(Qt::gray));
        // The cheapest run's bar gets a dark green border.
        set->setBorderColor(row.cheapest ? QColor(0, 110, 0) : QColor(Qt::black));
        for (std::size_t k = 0; k < rows_.size(); ++k)
            set->append(k == r ? row.perYear.cost.value_or(0) : 0);
        low = std::min(low, row.perYear.cost.value_or(0));
        high = std::max(high, row.perYear.cost.value_or(0));
        series->append(set);
    }
    chart->addSeries(series);
    auto* runs = new QBarCategoryAxis;
    runs->append(names);
    auto* cost = new QValueAxis;
    // When all costs are equal, or there are no rows (0 and 0), the range becomes [low, low + 1]
    // so the axis has a span.
    if (low == high)
        high = low + 1;
    // The top is raised by 5% of the span: low 0 and high 2000 give 2100; low −100 and high 2000
    // give 2000 + 100 + 5 = 2105.
    const drive::AxisTicks ticks = FitAxisToTicks(cost, low, high + (high * 0.05 - low * 0.05));
    // Whole roubles, unless the costs are so small that the ticks need kopecks; costs too large
    // for a fixed form are written with a power of ten.
    if (ticks.decimals < 0)
        cost->setLabelFormat(AxisLabelFormat(ticks));
    else
        cost->setLabelFormat(ticks.decimals == 0 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    // The axes join the chart before the series attaches to them.
    chart->addAxis(runs, Qt::AlignBottom);
    chart->addAxis(cost, Qt::AlignLeft);
    series->attachAxis(runs);
    series->attachAxis(cost);
}

// Refreshes first so the file holds the current runs; nothing is exported when the source gives no
// exporter.
void ComparisonWindow::ExportCsv()
{
    Refresh();
    if (source_.exportCsv)
        source_.exportCsv(rows_);
}

// Refreshes before the dialog; cancelling it prints nothing.
void ComparisonWindow::Print()
{
    Refresh();
    QPrinter printer(QPrinter::HighResolution);
    // The table is wide: landscape unless the user chooses otherwise.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

// Builds the printed HTML from rows_ and settings_ as they stand, without refreshing; the caller
// owns the returned document.
std::unique_ptr<QTextDocument> ComparisonWindow::PrintedDocument()
{
    auto document = std::make_unique<QTextDocument>();
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(Text(kComparisonCaption).toHtmlEscaped(), Escaped(SettingsLine(settings_)));
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                           "style=\"font-size: 8pt;\"><tr>");
    for (ComparisonColumn c : source_.columns)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(ComparisonHeading(c)));
    html += QStringLiteral("</tr>");
    QString cheapest;
    for (const ComparisonRow& row : rows_) {
        // As in the window, the last row marked cheapest is the one named.
        if (row.cheapest)
            cheapest = Text(row.name);
        html += QStringLiteral("<tr>");
        for (ComparisonColumn c : source_.columns) {
            const QString cell = Escaped(ComparisonCellText(row, c));
            const QString align
                = c == ComparisonColumn::Method ? QStringLiteral("left") : QStringLiteral("right");
            // Cells do not wrap, so a figure stays on one line; the cheapest row's cells are bold.
            html += QStringLiteral("<td align=\"%1\" style=\"white-space: nowrap;\">%2</td>")
                        .arg(align, row.cheapest ? QStringLiteral("<b>%1</b>").arg(cell) : cell);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    if (!cheapest.isEmpty())
        html += QStringLiteral("<p>%1: <b>%2</b></p>")
                    .arg(Text(kCheapestMark).toHtmlEscaped(), cheapest.toHtmlEscaped());
    if (!source_.note.empty())
        html += QStringLiteral("<p>%1</p>").arg(Escaped(source_.note));
    // The chart as the window shows it, drawn at a fixed size.
    QImage picture(QSize(720, 320), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        // The view's current area is drawn, scaled into the 720×320 picture.
        chartView_->render(&painter, QRectF(picture.rect()), chartView_->rect());
    }
    // The picture is registered under "chart.png" so that the img tag below finds it among the
    // document's resources.
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")), picture);
    html += QStringLiteral("<p><img src=\"chart.png\" width=\"720\" height=\"320\"></p>");
    document->setHtml(html);
    return document;
}

void ComparisonWindow::PrintTo(QPrinter& printer)
{
    printer.setDocName(Text(kComparisonCaption));
    // The document is built for this print and freed when the statement ends.
    PrintedDocument()->print(&printer);
}

bool ComparisonWindow::event(QEvent* event)
{
    // Activation refreshes, so runs changed while the window was in the background show up.
    if (event->type() == QEvent::WindowActivate)
        Refresh();
    // Widening and centring happen on the first show only, so a later show keeps the user's size
    // and place; every event still reaches QWidget::event.
    if (event->type() == QEvent::Show && !placed_) {
        placed_ = true;
        WidenToTable();
        CentreOnScreen(this);
    }
    return QWidget::event(event);
}

} // namespace drive::ui
