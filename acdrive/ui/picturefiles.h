#pragma once

#include <QString>

namespace drive {
class FileDialogs;
class Prompter;
} // namespace drive

namespace acdrive::ui {

class TachogramChart;

// Asks for the name of a chart picture in a save dialog (filter "Точечные рисунки|*.bmp");
// empty when cancelled.
QString AskPictureName(drive::FileDialogs& dialogs);

// Saves the chart as drawn on the screen as a Windows bitmap under ChartPictureFileName(chosen
// name): encoded in memory, then written as a whole by the core's SaveChartPicture, which
// reports a failure with the program's save message.
void SavePicture(TachogramChart& chart, const QString& chosenName, drive::Prompter& prompter);

} // namespace acdrive::ui
