#pragma once

#include "common/cycletotals.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTextDocument;

namespace drive::ui {

class ProgramSettings;

// What a program gives its comparison window.
struct ComparisonSource {
    // The rows of the completed runs on the current drive for the settings (the program's core
    // operation).
    std::function<std::vector<ComparisonRow>(const YearlySettings&)> rows;
    // The columns the program shows.
    std::span<const ComparisonColumn> columns;
    // The colour of a row's bar, from the row's key.
    std::function<QColor(int key)> colour;
    // The export button: saves the rows as CSV with the program's save dialog and messages.
    std::function<void(const std::vector<ComparisonRow>&)> exportCsv;
    // The program's help line under the yearly formula (what its figures count and leave out,
    // so that a reader knows what a ranking rests on); none when empty.
    std::string note;
};

// "Сравнение способов": the last completed run of each method (or system) on the current drive
// side by side, with the operating hours per year and the tariff above the table, the yearly
// cost of each run as a bar chart below it, the cheapest row marked, and buttons to export the
// table as CSV and to print it. Non-modal; the program calls Refresh after every command that
// may have changed the runs, and the window refreshes itself whenever it becomes active. The two
// settings are kept in the program's settings (ProgramSettings) from one start to the next.
class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    // The two settings are read from and kept in `settings`.
    ComparisonWindow(ProgramSettings& settings, ComparisonSource source, QWidget* parent = nullptr);
    ~ComparisonWindow() override;

    // Asks the program for the rows again and shows them in the table and the chart.
    void Refresh();

    const YearlySettings& settings() const { return settings_; }
    const std::vector<ComparisonRow>& rows() const { return rows_; }
    QTableWidget& table() { return *table_; }
    QChart& costChart();

    // The export and print buttons.
    void ExportCsv();
    void Print();
    // Prints the comparison (title, settings, table, cheapest run, chart) on `printer`.
    void PrintTo(QPrinter& printer);
    // The printed document.
    std::unique_ptr<QTextDocument> PrintedDocument();

protected:
    bool event(QEvent* event) override;

private:
    // Takes both settings when their texts are valid (a typed point becomes the comma): shows
    // them, stores them, refreshes.
    void SettingsEdited();
    void FillTable();
    // Widens the window, within the screen, until the whole table shows.
    void WidenToTable();
    void FillChart();

    ProgramSettings& stored_;
    ComparisonSource source_;
    YearlySettings settings_;
    std::vector<ComparisonRow> rows_;

    QLineEdit* hours_;
    QLineEdit* tariff_;
    QLabel* refusal_;
    QLabel* noRuns_;
    QTableWidget* table_;
    QLabel* cheapestNote_;
    QChartView* chartView_;
    QPushButton* exportButton_;
    QPushButton* printButton_;
    bool placed_ = false;
};

} // namespace drive::ui
