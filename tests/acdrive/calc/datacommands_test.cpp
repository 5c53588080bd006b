/*
 * Tests that the motor-choice commands set the rotor type, the multi-speed flag and the speed
 * count, and switch the calculation menu to match. A stub motor window stands in for the dialog.
 * When it is shown, it fills its texts from the working data. If told to accept, it passes those
 * texts to the core accept, which updates the data and the menu. Each test runs one command on
 * fresh data, then compares the whole menu with a constant pattern.
 */
#include "acdrive/calc/datacommands.h"
#include "acdrive/data/motorwindow.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using acdrive::AcWorkingData;
using acdrive::CalculationMenu;

// The motor window: activated, then accepted (through the core accept with its menu update)
// or cancelled.
class MotorWindowStub : public acdrive::MotorDialog {
public:
    // Holds references, so the data and menu must outlive the stub.
    MotorWindowStub(AcWorkingData& data, CalculationMenu& menu, bool accept)
        : data_(data)
        , menu_(menu)
        , accept_(accept)
    {
    }

    void ShowModal() override
    {
        // Texts are filled first so the accept reads what the current data shows.
        acdrive::ShowMotorData(data_, texts_);
        if (accept_)
            acdrive::AcceptMotorWindow(texts_, data_, menu_);
    }

private:
    AcWorkingData& data_;
    CalculationMenu& menu_;
    bool accept_;
    acdrive::MotorWindowTexts texts_;
};

constexpr CalculationMenu kAllOff {};
// The entries are positional and follow the field order of CalculationMenu.
constexpr CalculationMenu kWoundRotorMethods = { false, false, false, true, true, true, false };
constexpr CalculationMenu kMultiSpeedOnly = { false, false, false, false, false, false, true };

// Right after start: choosing the wound rotor and accepting enables the wound-rotor methods,
// even before any diagram has been entered; cancelling enables nothing.
TEST(DataCommands, SingleSpeedMotorAcceptEnablesTheMethodsOfItsRotor)
{
    // Each pass builds new data and a new menu, so the cancelled pass also starts with nothing
    // entered.
    for (const bool accept : { true, false }) {
        AcWorkingData data;
        CalculationMenu menu {};
        MotorWindowStub window(data, menu, accept);
        acdrive::SingleSpeedMotorCommand(1, data, window, menu);
        EXPECT_EQ(data.rotorType, 1);
        EXPECT_FALSE(data.multiSpeed);
        EXPECT_EQ(data.motorEntered, accept);
        EXPECT_EQ(menu, accept ? kWoundRotorMethods : kAllOff);
    }
}

TEST(DataCommands, MultiSpeedMotorEnablesOnlyTheMultiSpeedMethod)
{
    AcWorkingData data;
    data.rotorType = 1;
    // Starting from the wound-rotor pattern shows the command switches those entries off, not only
    // that it leaves them off.
    CalculationMenu menu = kWoundRotorMethods;
    MotorWindowStub window(data, menu, false);
    drive::ScriptedPrompter prompter({ "2" });
    acdrive::MultiSpeedMotorCommand(data, prompter, window, menu);
    EXPECT_EQ(data.speedCount, 2);
    EXPECT_EQ(menu, kMultiSpeedOnly);
}

TEST(DataCommands, RefusedSpeedCountLeavesTheMenu)
{
    AcWorkingData data;
    data.rotorType = 1;
    CalculationMenu menu = kAllOff;
    // The window would accept, yet a count of 12 leaves the menu all off and gives exactly one
    // notice.
    MotorWindowStub window(data, menu, true);
    drive::ScriptedPrompter prompter({ "12" });
    acdrive::MultiSpeedMotorCommand(data, prompter, window, menu);
    EXPECT_EQ(menu, kAllOff);
    EXPECT_EQ(prompter.notices().size(), 1u);
}

} // namespace
