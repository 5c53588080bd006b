#pragma once

#include "dcdrive/ui/forms.h"
#include "dcdrive/ui/memosink.h"
#include "dcdrive/ui/services.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

namespace drive::ui {
class CheckWindow;
class HelpWindow;
class ProgramSettings;
} // namespace drive::ui

namespace dcdrive::ui {

class TachogramChart;

// The main window "Программа расчета энергетических показателей электропривода": menu, the
// tool bar CoolBar1 and, on top of each other, the memo Memo1 with the reports and the load
// diagram chart Chart1. Files dropped on it are opened, "Файл" offers the recent files, and it
// comes back with the size and position it had when it last closed.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `forms` are the windows the commands open; `settings` keep the recent files and the
    // window's placement.
    TForm1(DcServices& services, DcForms& forms, drive::ui::ProgramSettings& settings,
        QWidget* parent = nullptr);
    ~TForm1() override;

    // The memo as the calculations' line sink.
    drive::LineSink& Memo() { return memoSink_; }

    // "Загрузить данные тахограммы": the file into the editor's grid, accepted as the editor's
    // accept does; the chart then shows the accepted diagram (the earlier one when the new one
    // was refused).
    void LoadDiagramIntoMain();
    // "Загрузить данные двигателя": the file into the motor window's edits.
    void LoadMotorData();
    // "Сохранить данные диаграммы" and SpeedButton5: the editor's save of its grid to a ".tah".
    bool SaveDiagramData();
    // "Сохранить данные двигателя" and SpeedButton3: the motor window's save of its edits.
    bool SaveMotorData();
    // "Схема Г-Д" and "Схема ТП-Д": the entry checks, then the system's input window.
    void GeneratorMotorClick();
    void ConverterMotorClick();
    // "Тахограмма", "Двигатель" and "О программе": the window, modally.
    void ShowTachoEditorClick();
    void ShowMotorWindowClick();
    void AboutClick();
    // "Справка" (F1): the help window, beside the main window.
    void HelpClick();
    // "Показать результаты расчета": the memo shows.
    void SpeedButton4Click();
    // "Очистить": the memo is emptied.
    void SpeedButton6Click();
    // "Показать график тахограммы и нагрузочной диаграммы ": the chart shows the curve.
    void SpeedButton7Click();
    // Opens files named on the command line, dropped on the window or chosen among the recent
    // files, each as the load command of its type would (OpenFileNamed); a ".tah" then shows
    // in the chart. A file read whole joins the recent files.
    void OpenFiles(const QStringList& paths);
    void OpenFile(const QString& path);
    // "Сравнение способов" (also SpeedButton9): the comparison window, shown without waiting.
    void ComparisonClick();
    // "Ход расчета" (also SpeedButton10): the trail window, shown without waiting.
    void TrailClick();
    // "Проверка" (also its tool button): the check window, shown without waiting.
    void CheckClick();

protected:
    // Leaving the program (Выход, the frame, Alt+F4) with the editor's diagram or the motor
    // window's data changed since they were last saved or loaded asks "Сохранить изменения?":
    // "Да" saves what changed and leaves only when every save wrote its file, "Отмена" stays.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows the chart with SpeedButton7 down; the chart, made when first shown.
    TachogramChart& ShowChart();
    // The memo in front with SpeedButton4 down, scrolled to its newest line.
    void ShowNewestResults();

    DcServices& services_;
    DcForms& forms_;
    drive::ui::ProgramSettings& settings_;
    QPlainTextEdit* memo1_;
    // Made when first shown.
    TachogramChart* chart1_ = nullptr;
    // Made when first asked for.
    drive::ui::HelpWindow* help_ = nullptr;
    drive::ui::CheckWindow* check_ = nullptr;
    QStackedWidget* views_;
    QToolButton* speedButton4_;
    QToolButton* speedButton7_;
    MemoSink memoSink_;
    bool placed_ = false;
};

} // namespace dcdrive::ui
