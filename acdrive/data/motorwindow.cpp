/*
 * Moves one motor's parameters between the working data set and 13 text fields through the kFields
 * table. Each entry holds a member pointer plus a display format; percent fields are shown times
 * 100 and stored divided by 100. ShowField records the exact value and the text it produced, and
 * StoredValue returns that value while the text is unchanged, so unedited fields keep full
 * precision. The ".mot" functions write the parsed field texts and read them back as raw doubles
 * into the texts. EnterSpeedSteps drives the modal MotorDialog once per speed and harvests
 * data.motor into stepParameters after each.
 */
#include "acdrive/data/motorwindow.h"

#include "common/errors.h"
#include "common/errortexts.h"
#include "common/filebytes.h"
#include "common/filenames.h"
#include "common/filesave.h"
#include "common/numbertext.h"

#include <optional>

namespace acdrive {

namespace {

constexpr std::size_t kValueBytes = 8;
// 13 fields of 8 bytes each give the 104-byte file.
constexpr std::size_t kMotorFileBytes = kMotorFieldCount * kValueBytes;

// How a field shows and stores its parameter.
struct FieldFormat {
    // Member pointer into MotorParameters, so one table serves showing, parsing, file values and
    // checks.
    double MotorParameters::*value;
    bool percent; // typed in percent, stored as a fraction
    int precision; // FormatFixed significant digits
    int decimals; // FormatFixed decimals
};

// Edit1 .. Edit13.
constexpr std::array<FieldFormat, kMotorFieldCount> kFields = { {
    { &MotorParameters::ratedPower, false, 6, 3 },
    { &MotorParameters::ratedPhaseVoltage, false, 6, 0 },
    { &MotorParameters::synchronousSpeed, false, 6, 2 },
    { &MotorParameters::ratedSlip, true, 4, 1 },
    { &MotorParameters::criticalSlip, true, 4, 1 },
    { &MotorParameters::criticalTorque, false, 5, 2 },
    { &MotorParameters::ratedEfficiency, true, 4, 3 },
    { &MotorParameters::ratedPowerFactor, false, 4, 3 },
    { &MotorParameters::magnetizingReactance, false, 5, 3 },
    { &MotorParameters::statorResistance, false, 5, 3 },
    { &MotorParameters::statorReactance, false, 5, 3 },
    { &MotorParameters::rotorResistance, false, 5, 3 },
    { &MotorParameters::rotorReactance, false, 5, 3 },
} };

// The order in which accept parses the fields: the power factor (Edit8) before the efficiency.
constexpr std::array<int, kMotorFieldCount> kAcceptOrder = { 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13 };

// The number typed in Edit k; a text that is not one throws ConversionError naming the field.
double FieldNumber(const MotorWindowTexts& window, int k)
{
    // The label at index k - 1 names the field in the conversion error.
    return drive::ParseNumber(
        window.Edit(k), drive::FieldPlace(kMotorFieldLabels[static_cast<std::size_t>(k - 1)]));
}

// The value Edit k stores (percent fields as fractions): the exact value behind its text while it
// shows the text it was given, else the typed number.
double StoredValue(const MotorWindowTexts& window, int k)
{
    const auto i = static_cast<std::size_t>(k - 1);
    // The exact value is used only while the field shows the very text it was given; any edit,
    // even one that means the same number, falls through to parsing.
    if (window.exact[i] && window.fields[i] == window.exactText[i])
        return *window.exact[i];
    const double typed = FieldNumber(window, k);
    // For example, typing "3,5" into a percent field stores 0.035, whereas an untouched field
    // keeps the exact fraction it was shown from.
    return kFields[i].percent ? typed / 100 : typed;
}

// Shows Edit k as `text`, keeping the exact stored value behind it.
void ShowField(MotorWindowTexts& window, int k, double value, std::string text)
{
    const auto i = static_cast<std::size_t>(k - 1);
    // Takes the value as the data set stores it (a fraction for percent fields), not the scaled
    // display value.
    window.exact[i] = value;
    window.exactText[i] = text;
    window.fields[i] = std::move(text);
}

const MotorParameters& ShownParameters(const AcWorkingData& data)
{
    // Returned for a currentStep outside 0 .. kMaxSpeeds, so the fields then show the default
    // parameters instead of reading out of range.
    static const MotorParameters none {};
    if (!data.multiSpeed)
        return data.motor;
    if (data.currentStep < 0 || data.currentStep > kMaxSpeeds)
        return none;
    return data.stepParameters[static_cast<std::size_t>(data.currentStep)];
}

// The motor file's "not saved" message with the reason.
std::string NotSavedMessage(const std::string& path, const std::string&, const std::string& reason)
{
    return "Не могу сохранить фаил: " + path + "\r" + reason;
}

} // namespace

void ShowMotorData(AcWorkingData& data, MotorWindowTexts& window, MotorFields fields)
{
    // Every activation clears the flag; only AcceptMotorData sets it again.
    data.motorEntered = false;
    if (!data.multiSpeed) {
        window.stepDimmed = true;
        window.stepNumber = "_";
        // rotorType 1 is the wound rotor and 2 the cage rotor; a multi-speed motor is always shown
        // as cage.
        if (data.rotorType == 1)
            window.rotorType = kWoundRotorText;
        else if (data.rotorType == 2)
            window.rotorType = kCageRotorText;
        else
            window.rotorType = kNoRotorText;
    } else {
        window.stepDimmed = false;
        window.stepNumber = std::to_string(data.currentStep);
        window.rotorType = kCageRotorText;
    }
    // The header is still updated, but the texts and exact values left by the file load are kept.
    if (fields == MotorFields::AsLoaded)
        return;
    const MotorParameters& shown = ShownParameters(data);
    for (int k = 1; k <= kMotorFieldCount; ++k) {
        const FieldFormat& f = kFields[static_cast<std::size_t>(k - 1)];
        // Only the display text is scaled; ShowField gets the unscaled value so the exact value
        // matches the stored form.
        const double value = f.percent ? shown.*f.value * 100 : shown.*f.value;
        ShowField(window, k, shown.*f.value, drive::FormatFixed(value, f.precision, f.decimals));
    }
}

void AcceptMotorData(const MotorWindowTexts& window, AcWorkingData& data)
{
    // Each field is stored the moment it parses, so a throw leaves the earlier fields in
    // data.motor and motorEntered unset.
    for (int k : kAcceptOrder)
        data.motor.*kFields[static_cast<std::size_t>(k - 1)].value = StoredValue(window, k);
    data.motorEntered = true;
}

std::optional<MotorParameters> MotorFromFields(const MotorWindowTexts& window)
{
    MotorParameters motor;
    try {
        // Field order here rather than kAcceptOrder; the result is the same because nothing is
        // stored until every field has parsed.
        for (int k = 1; k <= kMotorFieldCount; ++k)
            motor.*kFields[static_cast<std::size_t>(k - 1)].value = StoredValue(window, k);
    } catch (const drive::ConversionError&) {
        return std::nullopt;
    }
    return motor;
}

std::array<double, kMotorFieldCount> MotorFieldValues(const MotorParameters& motor)
{
    std::array<double, kMotorFieldCount> values {};
    for (int k = 1; k <= kMotorFieldCount; ++k) {
        const FieldFormat& f = kFields[static_cast<std::size_t>(k - 1)];
        // An efficiency of 0.9 becomes 90 and a rated slip of 0.03 becomes 3.
        values[static_cast<std::size_t>(k - 1)] = f.percent ? motor.*f.value * 100 : motor.*f.value;
    }
    return values;
}

MotorParameters MotorFromFieldValues(const std::array<double, kMotorFieldCount>& values)
{
    MotorParameters motor;
    for (int k = 1; k <= kMotorFieldCount; ++k) {
        const FieldFormat& f = kFields[static_cast<std::size_t>(k - 1)];
        const double typed = values[static_cast<std::size_t>(k - 1)];
        motor.*f.value = f.percent ? typed / 100 : typed;
    }
    return motor;
}

void FillMotorFields(const MotorParameters& motor, MotorWindowTexts& window)
{
    const std::array<double, kMotorFieldCount> values = MotorFieldValues(motor);
    for (int k = 1; k <= kMotorFieldCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // FormatNumber is used here rather than the fixed formats of ShowMotorData, matching how a
        // file load shows its values.
        ShowField(window, k, motor.*kFields[i].value, drive::FormatNumber(values[i]));
    }
}

std::vector<std::string> ImplausibleMotorValues(const MotorParameters& motor)
{
    // Field k's label and its value as the field shows it (percent fields in percent).
    auto field = [&motor](int k) {
        const FieldFormat& f = kFields[static_cast<std::size_t>(k - 1)];
        std::string label = kMotorFieldLabels[static_cast<std::size_t>(k - 1)];
        // Labels carry trailing blanks for layout; they are trimmed before " = " is appended.
        while (!label.empty() && label.back() == ' ')
            label.pop_back();
        return label + " = " + drive::FormatNumber(f.percent ? motor.*f.value * 100 : motor.*f.value);
    };
    // fraction is the open interval (0, 1) for slips; share is (0, 1] for efficiency and power
    // factor. Both reject NaN, as does the !(x > 0) form below.
    auto fraction = [](double value) { return value > 0 && value < 1; };
    auto share = [](double value) { return value > 0 && value <= 1; };

    std::vector<std::string> found;
    if (!(motor.ratedPower > 0))
        found.push_back(field(1) + ": должна быть больше 0");
    if (!(motor.synchronousSpeed > 0))
        found.push_back(field(3) + ": должна быть больше 0");
    if (!fraction(motor.ratedSlip))
        found.push_back(field(4) + ": должно быть больше 0 и меньше 100");
    if (!fraction(motor.criticalSlip))
        found.push_back(field(5) + ": должно быть больше 0 и меньше 100");
    // Checked independently of the range checks, so one slip can produce two messages.
    if (motor.criticalSlip < motor.ratedSlip)
        found.push_back("Критическое скольжение меньше номинального");
    if (!share(motor.ratedEfficiency))
        found.push_back(field(7) + ": должен быть больше 0 и не больше 100");
    if (!share(motor.ratedPowerFactor))
        found.push_back(field(8) + ": должен быть больше 0 и не больше 1");
    // Fields 9 .. 13, the reactances and resistances: zero passes and only a negative value is
    // reported.
    for (int k = 9; k <= kMotorFieldCount; ++k) {
        if (motor.*kFields[static_cast<std::size_t>(k - 1)].value < 0)
            found.push_back(field(k) + ": не может быть отрицательным");
    }
    return found;
}

std::string ImplausibleMotorNotice(const std::vector<std::string>& values, const AcWorkingData& data)
{
    std::string notice = data.multiSpeed
        ? "Параметры двигателя (ступень №" + std::to_string(data.currentStep) + ") вне физического смысла:"
        : std::string("Параметры двигателя вне физического смысла:");
    for (const std::string& value : values)
        notice += "\r" + value;
    return notice + "\rРасчет будет выполнен с этими значениями.";
}

bool SaveMotorFile(const MotorWindowTexts& window, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    const std::optional<std::string> chosen = dialogs.GetSaveFileName(kMotorFileFilter);
    // An empty name is treated like a cancelled dialog.
    if (!chosen || chosen->empty())
        return false;
    const std::string path = drive::WithExtension(*chosen, ".mot");
    std::string bytes;
    for (int k = 1; k <= kMotorFieldCount; ++k)
        drive::AppendDouble(bytes, FieldNumber(window, k));
    return drive::WriteChosenFile(path, *chosen, bytes, dialogs, prompter, &NotSavedMessage);
}

MotorLoad LoadMotorFile(MotorWindowTexts& window, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    const std::optional<std::string> chosen = dialogs.GetOpenFileName(kMotorFileFilter);
    if (!chosen || chosen->empty())
        return MotorLoad::Cancelled;
    const MotorLoad load = LoadMotorFileNamed(window, prompter, *chosen);
    // The file is recorded as used only after a full load.
    if (load == MotorLoad::Loaded)
        dialogs.FileUsed(*chosen);
    return load;
}

MotorLoad LoadMotorFileNamed(MotorWindowTexts& window, drive::Prompter& prompter, const std::string& name)
{
    std::array<double, kMotorFieldCount> values {};
    const MotorLoad load = ReadMotorFileValues(name, prompter, values);
    if (load == MotorLoad::CannotOpen)
        return load;
    // Cleared on both a read error and a load, so accept parses the new texts; when the file
    // cannot be opened, the window is left untouched.
    window.exact.fill(std::nullopt);
    if (load == MotorLoad::ReadError) {
        window.fields.fill("0");
        return load;
    }
    for (int k = 1; k <= kMotorFieldCount; ++k)
        window.Edit(k) = drive::FormatNumber(values[static_cast<std::size_t>(k - 1)]);
    return MotorLoad::Loaded;
}

MotorLoad ReadMotorFileValues(
    const std::string& name, drive::Prompter& prompter, std::array<double, kMotorFieldCount>& values)
{
    std::string bytes;
    // A false result means the file could not be opened; a successful read shorter than 104 bytes
    // is the read-error case below, and bytes beyond the first 104 are not used.
    if (!drive::ReadFileOrNothing(name, bytes, kMotorFileBytes)) {
        prompter.ShowNotice("Не могу открыть фаил: " + name);
        return MotorLoad::CannotOpen;
    }
    if (bytes.size() < kMotorFileBytes) {
        prompter.ShowNotice("Произошла ошибка при чтении файла");
        return MotorLoad::ReadError;
    }
    for (int k = 1; k <= kMotorFieldCount; ++k) {
        const std::size_t offset = static_cast<std::size_t>(k - 1) * kValueBytes;
        // Field k starts at byte (k - 1) * 8; field 4, for example, starts at byte 24.
        values[static_cast<std::size_t>(k - 1)] = drive::DoubleAt(bytes, offset);
    }
    return MotorLoad::Loaded;
}

bool EnterSpeedSteps(AcWorkingData& data, drive::Prompter& prompter, MotorDialog& motorDialog)
{
    // Kept so that a cancelled question or a refused count can restore both fields.
    const std::int32_t oldRotorType = data.rotorType;
    const bool oldMultiSpeed = data.multiSpeed;
    data.rotorType = 2;
    data.multiSpeed = true;
    std::string answer;
    try {
        answer = prompter.AskNumber(kSpeedCountQuestion);
    } catch (const drive::PromptCancelled&) {
        data.rotorType = oldRotorType;
        data.multiSpeed = oldMultiSpeed;
        throw;
    }
    const std::int32_t count = drive::ParseWhole(answer, drive::AnswerPlace(kSpeedCountQuestion));
    // 0 and 11 are both refused, and neither speedCount nor stepParameters changes.
    if (count < 1 || count > kMaxSpeeds) {
        data.rotorType = oldRotorType;
        data.multiSpeed = oldMultiSpeed;
        prompter.ShowNotice(kSpeedCountRefused);
        return false;
    }
    data.speedCount = count;
    // The window edits `motor` for each speed in turn; the single-speed motor the user had is
    // given back afterwards, also when a window ends in an error, so that
    // "односкоростной" opens with it and not with the last speed.
    struct KeepSingleSpeedMotor {
        AcWorkingData& data;
        MotorParameters motor;
        // Runs on normal exit and during unwinding from a dialog error, putting the single-speed
        // motor back either way.
        ~KeepSingleSpeedMotor() { data.motor = motor; }
    } keep { data, data.motor };
    for (int k = 1; k <= count; ++k) {
        // Set before the dialog so that its activation shows stepParameters[k]; after the loop
        // currentStep stays at count.
        data.currentStep = k;
        motorDialog.ShowModal(MotorFields::FromData);
        // Accept writes into data.motor, and that is what is copied. After a cancel, data.motor
        // still holds the previous speed's values, or for speed 1 the single-speed motor.
        data.stepParameters[static_cast<std::size_t>(k)] = data.motor;
    }
    return true;
}

} // namespace acdrive
