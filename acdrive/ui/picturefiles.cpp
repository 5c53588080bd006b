/*
 * Connects the chart window to the core's file saving: a save dialog supplies the picture name,
 * then the chart's encoded bytes go to SaveChartPicture.
 */
#include "acdrive/ui/picturefiles.h"

#include "acdrive/calc/commands.h"
#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/tachochart.h"
#include "common/filedialogs.h"

namespace acdrive::ui {

QString AskPictureName(drive::FileDialogs& dialogs)
{
    const std::optional<std::string> name = dialogs.GetSaveFileName(kBitmapFilter);
    // Cancelling gives an empty name.
    return name ? QString::fromStdString(*name) : QString();
}

void SavePicture(TachogramChart& chart, const QString& chosenName, drive::Prompter& prompter)
{
    SaveChartPicture(chosenName.toStdString(), chart.PictureBytes(), prompter);
}

} // namespace acdrive::ui
