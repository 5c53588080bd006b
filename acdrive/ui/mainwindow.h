#pragma once

#include "acdrive/calc/commands.h"
#include "acdrive/ui/services.h"

#include <QMainWindow>
#include <QStringList>
#include <array>

class QAction;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QToolButton;

namespace drive::ui {
class CheckWindow;
class HelpWindow;
class ProgramSettings;
} // namespace drive::ui

namespace acdrive::ui {

enum class Glyph;
class ComparisonChart;
class ResultsPane;
class TachogramChart;
class TForm2;

// The main window "Расчет энергетических показателей ЭП переменного тока": the menu, the tool
// bar, the four views (results pane, tachogram chart, comparison pie and bar charts) and the
// side panel choosing what the charts show. Each command calls one core operation
// (acdrive/calc/commands.h) under Guarded, so an error that ends it appears in the standard
// error box, and then shows what changed. Files dropped on it are opened, "Данные" offers the
// recent files, and it comes back with the size and position it had when it last closed.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `windows` are the editor, the motor window and the splash window its commands show;
    // `settings` keep the recent files and the window's placement.
    TForm1(AcServices& services, AcWindows& windows, drive::ui::ProgramSettings& settings,
        QWidget* parent = nullptr);
    ~TForm1() override;

    // The tag (1 .. 7) of the checked "2-й график" button, 0 when none is checked.
    int WhatIsGraph() const;
    // The results-table row (1 .. 4) of the checked " Расчет " button.
    int ComparisonRow() const;

    // Redraws the tachogram chart from the working data set, over the points in use (a view
    // never recounts them).
    void DrawMainChart();
    // Refills a comparison chart with the selected row of the methods' results.
    void FillComparisonChart(ComparisonChart& chart);
    // Shows the calculation menu's state (services.menu) in the enabled state of its items, and
    // why the disabled ones are disabled in their tooltips and the status bar.
    void ApplyMenu();

    // Command handlers of the menu and the tool bar.
    void RunCommand(AcCommand command);
    void EnterSingleSpeedMotor(int rotorType);
    void EnterMultiSpeedMotor();
    void ShowEditor();
    void LoadDiagram();
    void LoadMotor();
    void SaveMotor();
    // The motor window's field texts to a ".mot" file; true when a file was written.
    bool SaveMotorToFile();
    void ShowResults();
    void ClearResults();
    void ShowTachogram();
    void ShowPie();
    void ShowBar();
    // "Сравнение способов": the comparison window, shown without waiting, with the runs anew.
    void ShowComparison();
    // "Ход расчета": the trail window, shown without waiting, with the trails anew.
    void ShowTrail();
    // "Проверка": the check window, shown without waiting, with the runs anew.
    void ShowCheck();
    // "Данные" → "Экспорт результатов (CSV)...".
    void ExportResults();
    void FillSample();
    void SaveChartPicture();
    void ChoosePrinter();
    void ShowHelp();
    void ShowAbout();
    // Opens files named on the command line, dropped on the window or chosen among the recent
    // files, each as the load command of its type would (OpenFileNamed); a ".tah" then shows
    // the tachogram chart with the diagram loaded. A file read whole joins the recent files.
    void OpenFiles(const QStringList& paths);
    void OpenFile(const QString& path);

    ResultsPane& resultsPane() { return *resultsPane_; }
    // The chart views, made on first use.
    TachogramChart& tachogramChart();
    ComparisonChart& pieChart();
    ComparisonChart& barChart();
    QAction* calculationAction(AcCommand command) const;
    const CalculationMenu& calculationMenu() const { return services_.menu; }

protected:
    // Leaving the program (Выход, the tool button, the frame, Alt+F4) with a diagram or motor
    // data changed since they were last saved or loaded asks "Сохранить изменения?": "Да"
    // saves what changed and leaves only when every save wrote its file, "Отмена" stays.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    void BuildToolBar(QWidget* toolBar);
    QWidget* BuildSidePanel();
    QToolButton* AddToolButton(
        QWidget* toolBar, int x, const char* hint, Glyph glyph, void (TForm1::*handler)());
    void PlaceExitButton();
    // Shows or hides each of the four views.
    void SetViews(bool pane, bool tachogram, bool pie, bool bar);
    void AddChartView(QWidget* chart, bool shown);
    // After a command that may have changed the runs or the drive: the comparison window, if
    // made, shows the runs anew.
    void RefreshComparison();
    // After a diagram load whose grid read failed (`gridRead` false): the error box names the
    // cell that is not a number.
    void ShowGridReadError(TForm2& editor, bool gridRead);

    AcServices& services_;
    AcWorkingData& data_;
    AcWindows& windows_;
    drive::ui::ProgramSettings& settings_;
    drive::ui::HelpWindow* help_ = nullptr;
    drive::ui::CheckWindow* check_ = nullptr; // made when first shown

    std::array<QAction*, kMethodCount + 1> calculationActions_ {};
    QLabel* menuStatus_ = nullptr; // the status bar's text: why calculation items are disabled
    QMenu* dataMenu_ = nullptr;

    QWidget* toolBar_ = nullptr;
    QToolButton* exitButton_ = nullptr;
    QButtonGroup* viewButtons_ = nullptr;
    QToolButton* resultsButton_ = nullptr;
    QToolButton* tachogramButton_ = nullptr;

    QGridLayout* views_ = nullptr;
    ResultsPane* resultsPane_ = nullptr;
    TachogramChart* tachogramChart_ = nullptr;
    ComparisonChart* pieChart_ = nullptr;
    ComparisonChart* barChart_ = nullptr;
    bool tachogramShown_ = true; // at start under the results pane
    bool pieShown_ = false;
    bool barShown_ = false;

    std::array<QRadioButton*, 8> graphButtons_ {}; // 1 .. 7, by tag
    std::array<QRadioButton*, 5> comparisonButtons_ {}; // 1 .. 4, by results row
    bool placed_ = false;
};

} // namespace acdrive::ui
