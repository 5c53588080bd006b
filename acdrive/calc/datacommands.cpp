/*
 * Connects the motor and speed-step data commands to the calculation menu. Each command first
 * changes AcWorkingData, through the motor window or the speed-step entry, and then replaces the
 * whole menu with the result of UpdateCalculationMenu.
 */
#include "acdrive/calc/datacommands.h"

namespace acdrive {

void UpdateMenuWhenEntered(const AcWorkingData& data, CalculationMenu& menu)
{
    // The menu waits until both entries are made. Until then it keeps its previous state.
    if (data.motorEntered && data.diagramEntered)
        menu = UpdateCalculationMenu(data, menu);
}

void AcceptMotorWindow(const MotorWindowTexts& window, AcWorkingData& data, CalculationMenu& menu)
{
    AcceptMotorData(window, data);
    menu = UpdateCalculationMenu(data, menu);
}

void SingleSpeedMotorCommand(
    std::int32_t rotorType, AcWorkingData& data, MotorDialog& motorDialog, CalculationMenu& menu)
{
    data.rotorType = rotorType;
    data.multiSpeed = false;
    motorDialog.ShowModal();
    UpdateMenuWhenEntered(data, menu);
}

void MultiSpeedMotorCommand(
    AcWorkingData& data, drive::Prompter& prompter, MotorDialog& motorDialog, CalculationMenu& menu)
{
    // A refused number of speeds leaves the menu as it was.
    if (EnterSpeedSteps(data, prompter, motorDialog))
        menu = UpdateCalculationMenu(data, menu);
}

} // namespace acdrive
