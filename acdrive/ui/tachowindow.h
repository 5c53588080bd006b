#pragma once

#include "acdrive/calc/commands.h"
#include "acdrive/ui/services.h"
#include "common/textgrid.h"

#include <QPoint>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace acdrive::ui {

class GridCellDelegate;
class TachogramChart;

// The tachogram editor "Тахограмма и нагрузочная диаграмма": the load diagram as a grid of
// text (mirroring the core's grid; data row 31 is kept but not shown), a chart of the speed and
// of the quantity chosen in the main window's "2-й график", the red error panel and six
// buttons. Each handler runs one core operation and refreshes what the window shows. A cell
// being edited is committed before every button and before the window hides; a point typed in
// a cell is entered as the comma.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    // `whatIsGraph` gives the main window's second-graph selection (WhatIsGraph: its checked
    // tag, 0 for none).
    TForm2(AcServices& services, std::function<int()> whatIsGraph, QWidget* parent = nullptr);
    ~TForm2() override;

    // Shows the window without waiting; opening it refills the grid from the working data set
    // and reads it back (FormActivate). Activating the open window again does the same only
    // when the diagram in the data set changed since the grid last showed or read it.
    void Open();
    void FormActivate();

    // The core grid the window shows; after changing it and reading it into the data set,
    // ShowGridRead shows what the read left: the grid, the error panel when a cell was not a
    // number (`gridRead` false), and both series.
    drive::TextGrid& grid() { return grid_; }
    void ShowGridRead(bool gridRead);
    // Ends the editing of a cell, taking its text into the grid.
    void CommitEdit();

    // Whether the grid was typed in or reset since the diagram was last saved, loaded or filled
    // with the sample (a question on leaving the program offers to save it).
    bool DiagramChanged() const { return diagramChanged_; }
    // The grid now holds a saved, loaded or sample diagram.
    void ForgetDiagramChanges() { diagramChanged_ = false; }
    // The save button's save of the grid; true when a file was written.
    bool SaveDiagram();

    TachogramChart& chart();
    // Makes the window's controls; they are made when the window is first opened.
    void EnsureBuilt();

    // Handlers, named as the window's controls. StringGrid1Click also runs on every move to
    // another cell, by mouse or keyboard.
    void StringGrid1Click();
    void CheckBox1Click();
    void Button1Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton6Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Puts the core grid on the screen; the grid and the data set's diagram then count as in step.
    void ShowGrid();
    // Redraws both series from the working data set.
    void DrawTacho();
    // Shows the red error panel.
    void ShowErrorPanel();
    QToolButton* AddButton(
        int index, const char* name, const char* hint, int glyph, void (TForm2::*handler)());
    void CellEdited(QTableWidgetItem* item);
    void CurrentCellChanged(int row, int column);
    void CellClicked(int row, int column);
    // Runs a grid operation under Guarded and shows the grid: an error it throws goes to the
    // error box; a false verdict (a cell that is not a number) shows the error panel.
    void RunGridOperation(const std::function<bool()>& operation);

    AcServices& services_;
    AcWorkingData& data_;
    std::function<int()> whatIsGraph_;
    drive::TextGrid grid_;

    QWidget* chartArea_ = nullptr;
    TachogramChart* chart_ = nullptr;
    QCheckBox* gradient_ = nullptr;
    QGroupBox* errorPanel_ = nullptr;
    QTableWidget* table_ = nullptr;
    GridCellDelegate* cellDelegate_ = nullptr;
    // The diagram rows the grid last showed or read.
    DiagramRows shownRows_ {};
    // The current cell when the mouse button went down in the grid: a click that moved the
    // current cell has completed the rows on the move already.
    QPoint cellAtPress_ { -1, -1 };
    bool errorPanelPending_ = false;
    bool showingGrid_ = false;
    bool placed_ = false;
    bool diagramChanged_ = false;
};

} // namespace acdrive::ui
