#pragma once

#include "acdrive/calc/commands.h"
#include "acdrive/data/workingdata.h"
#include "common/filedialogs.h"
#include "common/prompter.h"

namespace drive::ui {
class ComparisonWindow;
class TrailWindow;
} // namespace drive::ui

namespace acdrive::ui {

class MotorWindow;
class SplashWindow;
class TForm2;

// What a window routes its commands through: the program's working data set and calculation
// menu, and the questions, messages and file dialogs that open over that window.
struct AcServices {
    AcWorkingData& data;
    CalculationMenu& menu; // the calculation items' enabled state; the main window shows it
    drive::Prompter& prompter;
    drive::FileDialogs& dialogs;
};

// The windows the main window's commands show, each made once for the whole run.
class AcWindows {
public:
    virtual ~AcWindows() = default;
    virtual TForm2& Editor() = 0;
    virtual MotorWindow& Motor() = 0;
    virtual SplashWindow& Splash() = 0;
    // The comparison of the methods, made when first shown.
    virtual drive::ui::ComparisonWindow& Comparison() = 0;
    // Shows the runs anew in the comparison window, if it has been made.
    virtual void RefreshComparison() = 0;
    // The calculation trail of the methods' last runs, made when first shown.
    virtual drive::ui::TrailWindow& Trail() = 0;
    // Shows the trails anew in the trail window, if it has been made.
    virtual void RefreshTrail() = 0;
};

} // namespace acdrive::ui
