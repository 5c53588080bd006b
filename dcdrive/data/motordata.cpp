/*
 * Turns the motor window's thirteen edit texts into fields of the working data set, checks them
 * and derives the motor constants, and moves the same numbers to and from the ".dpt" file.
 * Acceptance first stores every converted edit, then checks and derives in a fixed order, each
 * step reading values stored by the steps before it; what was stored before a failed check stays.
 * The file holds the edits' numbers as 8-byte doubles in edit order; saving converts them all
 * before writing, and loading formats them back into edit texts.
 */
#include "dcdrive/data/motordata.h"

#include "common/errors.h"
#include "common/errortexts.h"
#include "common/filebytes.h"
#include "common/filenames.h"
#include "common/filesave.h"
#include "common/numbertext.h"
#include "common/real.h"

namespace dcdrive {
namespace {

using drive::Real;

// One double per edit, so a whole file is 13 × 8 = 104 bytes.
constexpr std::size_t kValueBytes = 8;
constexpr std::size_t kMotorFileBytes = kMotorEditCount * kValueBytes;

// The number typed in edit k (0 .. 12); a text that is not one throws ConversionError naming the
// edit's label.
double EditNumber(const DcMotorEdits& edits, std::size_t k)
{
    return drive::ParseNumber(edits[k], drive::FieldPlace(kMotorEditLabels[k]));
}

// The greatest overload factor the motor data may give.
constexpr double kMaxOverloadFactor = 5;
// Rated powers from this many kW up are taken as typed in W by mistake.
constexpr double kPowerLimit = 1000;

// The completeness check: every edit filled, that is no text exactly "0".
bool CheckMotorFieldsFilled(const DcMotorEdits& edits, DcWorkingData& data, drive::Prompter& prompter)
{
    // The flag is set anew on each call; any edit text exactly "0" clears it, while "0,0" counts
    // as filled.
    data.motorDataComplete = true;
    for (const std::string& text : edits) {
        if (text == "0")
            data.motorDataComplete = false;
    }
    if (!data.motorDataComplete)
        prompter.ShowNotice("Вы не доконца заполнили все данные");
    return data.motorDataComplete;
}

// The motor file's "not saved" message with the reason.
std::string NotSavedMessage(const std::string&, const std::string& chosen, const std::string& reason)
{
    return "Ошибка при сохранении файла " + chosen + "\r" + reason;
}

} // namespace

DcMotorEdits MakeMotorEdits()
{
    DcMotorEdits edits;
    edits.fill("0");
    return edits;
}

bool AcceptDcMotorData(
    const DcMotorEdits& edits, DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows)
{
    // Every edit is stored before any check runs, so even a refused acceptance leaves all thirteen
    // fields holding the typed values, the power still in kW.
    for (std::size_t k = 0; k < kMotorFields.size(); ++k)
        data.*kMotorFields[k] = EditNumber(edits, k);

    const Real un = data.nominalVoltage;
    const Real in = data.nominalCurrent;
    const Real wn = data.nominalSpeed;
    const Real ra = data.armatureResistance;
    const Real j = data.totalInertia;
    const Real k = data.overloadFactor;
    const Real mc = data.staticLoadTorque;

    if (wn == 0) {
        prompter.ShowNotice("Номинальная скорость Wн не может быть равна 0");
        return false;
    }
    // c is computed and stored before the Iн and J checks: Uн = 220, Iн = 100, Rя = 0.2 and Wн =
    // 100 give c = (220 − 20) / 100 = 2.
    const Real c = (un - in * ra) / wn;
    data.emfCoefficient = c.value();
    if (in == 0) {
        prompter.ShowNotice("Номинальный ток Iн не может быть равен 0");
        return false;
    }
    if (j == 0) {
        prompter.ShowNotice("Момент инерции суммарный Jс не может быть равен 0");
        return false;
    }
    // This check comes after the three zero checks, so a zero Wн, Iн or J gets its own message
    // first.
    if (!CheckMotorFieldsFilled(edits, data, prompter))
        return false;
    if (c == 0) {
        prompter.ShowNotice("У вас получается коэффициент передачи ЭДС К4=0. Измените введеные данные");
        return false;
    }
    // With the numbers above, the ideal no-load speed is 220 / 2 = 110.
    data.idealNoLoadSpeed = (un / c).value();
    // tachoMaxSpeed is whatever the load diagram editor last counted; a greatest diagram speed
    // above Wн is refused.
    if (wn < data.tachoMaxSpeed) {
        prompter.ShowNotice("Регулирование ОДНОЗОННОЕ ! Измените номинальную скорость Wн либо тахограмму");
        return false;
    }
    // The power is still in kW here, because the edits were converted again at the start of this
    // call; 1000 or more is taken as watts typed by mistake.
    if (data.nominalPower >= kPowerLimit) {
        prompter.ShowNotice("Вы неправильно ввели номинальную мощьность");
        return false;
    }
    // From here nominalPower is in W, and it stays in W if a later check fails.
    data.nominalPower = (Real(data.nominalPower) * 1000).value();
    if (k > kMaxOverloadFactor) {
        prompter.ShowNotice("Вы неправильно ввели коэффициент перегрузки KP ( KP>5 )");
        return false;
    }
    // Mн = Pн / Wн with the power in W: 10 kW at 100 1/s gives 100.
    const Real mn = Real(data.nominalPower) / wn;
    data.nominalTorque = mn.value();
    if (mc > mn) {
        prompter.ShowNotice("Вы неправильно ввели статический момент");
        return false;
    }
    // Each pass shows the notice and the editor, then tests the greatest speed again as that
    // editor has left it.
    while (data.tachoMaxSpeed == 0) {
        prompter.ShowNotice("У вас максимальная угловая скорость Wmax=0. Измените параметры тахограммы");
        windows.ShowTachoEditor();
    }

    // This overwrites the value stored from edit 11; Мс / c applies when Wн reaches the diagram's
    // greatest speed, otherwise Iн·Мс / Mн.
    const Real ic = wn >= data.tachoMaxSpeed ? mc / c : in * mc / mn;
    data.staticCurrent = ic.value();
    // With c = 2, K = 2, Iн = 100, Мс = 50 and J = 1: 2·(200 − 25) / 1 = 350.
    data.allowedAcceleration = (c * (k * in - mc / c) / j).value();
    // With x = 0.25, Iн = 100, Rя = 0.2 and Uн = 220, the losses are 125 + 50 + 13.75 = 188.75.
    const Real x = ic / in;
    data.staticCurrentRatio = x.value();
    data.staticLoadLosses
        = (drive::Sqr(x) * drive::Sqr(in) * ra + 2 * x * in + 0.01 * un * in * drive::Sqr(x)).value();

    // Implausible values only add a notice; the acceptance still returns true.
    const std::vector<std::string> implausible = ImplausibleDcMotorValues(data);
    if (!implausible.empty()) {
        std::string notice = "Данные двигателя вне физического смысла:";
        for (const std::string& value : implausible)
            notice += "\r" + value;
        prompter.ShowNotice(notice + "\rРасчет будет выполнен с этими значениями.");
    }
    return true;
}

std::vector<std::string> ImplausibleDcMotorValues(const DcWorkingData& data)
{
    // Edit k's label and the value as it was typed (the power in kW).
    auto edit = [](int k, double value) {
        // The labels are indexed from 0, while the edits are numbered from 1 here.
        return std::string(kMotorEditLabels[static_cast<std::size_t>(k - 1)]) + " = "
            + drive::FormatNumber(value);
    };
    std::vector<std::string> found;
    // Written as !(x > 0), so a NaN also counts as implausible.
    if (!(data.nominalSpeed > 0))
        found.push_back(edit(3, data.nominalSpeed) + ": должна быть больше 0");
    if (data.armatureResistance < 0)
        found.push_back(edit(4, data.armatureResistance) + ": не может быть отрицательным");
    // The power is held in W by now, so it is divided by 1000 to show it as typed.
    if (!(data.nominalPower > 0))
        found.push_back(edit(5, data.nominalPower / 1000) + ": должна быть больше 0");
    return found;
}

std::string MotorFileName(const std::string& chosen)
{
    return drive::WithExtension(chosen, ".dpt");
}

bool SaveMotorDataFile(const DcMotorEdits& edits, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    const std::optional<std::string> chosen = dialogs.GetSaveFileName(kMotorFileFilter);
    if (!chosen || chosen->empty())
        return false;
    std::string bytes;
    // A text that is not a number throws here, before anything is written.
    for (std::size_t k = 0; k < edits.size(); ++k)
        drive::AppendDouble(bytes, EditNumber(edits, k));
    const std::string path = MotorFileName(*chosen);
    return drive::WriteChosenFile(path, *chosen, bytes, dialogs, prompter, &NotSavedMessage);
}

MotorLoad LoadMotorDataFile(DcMotorEdits& edits, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    const std::optional<std::string> chosen = dialogs.GetOpenFileName(kMotorFileFilter);
    if (!chosen || chosen->empty())
        return MotorLoad::Cancelled;
    const MotorLoad load = LoadMotorDataFileNamed(edits, prompter, *chosen);
    // Only a completed load is passed to FileUsed; a damaged or unopened file is not.
    if (load == MotorLoad::Loaded)
        dialogs.FileUsed(*chosen);
    return load;
}

MotorLoad LoadMotorDataFileNamed(DcMotorEdits& edits, drive::Prompter& prompter, const std::string& name)
{
    std::string bytes;
    if (!drive::ReadFileOrNothing(name, bytes, kMotorFileBytes)) {
        prompter.ShowNotice(" Ошибка при попытке открытия файла " + name);
        return MotorLoad::CannotOpen;
    }
    // Only whole 8-byte values are taken: a 20-byte file fills edits 0 and 1 and leaves the rest
    // as they were.
    for (std::size_t k = 0; k < edits.size() && (k + 1) * kValueBytes <= bytes.size(); ++k)
        edits[k] = drive::FormatNumber(drive::DoubleAt(bytes, k * kValueBytes));
    // The edits the short file reached keep their new texts, although the load reports Damaged.
    if (bytes.size() < kMotorFileBytes) {
        prompter.ShowNotice("Файл " + name + " поврежден");
        return MotorLoad::Damaged;
    }
    return MotorLoad::Loaded;
}

} // namespace dcdrive
