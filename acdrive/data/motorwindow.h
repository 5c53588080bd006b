#pragma once

// The motor window ("Параметры двигателя") as texts over the working data set: 13 fields that
// show and edit the parameters of one induction motor, or of one speed of a multi-speed motor,
// and the ".mot" file of those fields. The Qt window mirrors MotorWindowTexts: it shows the
// texts after ShowMotorData and LoadMotorFile, and hands the typed texts back before
// AcceptMotorData and SaveMotorFile.
//
// ".mot" file: the 13 field values in field order as little-endian doubles, 104 bytes, no
// header; slips and efficiency in percent, as typed.

#include "acdrive/data/windowtexts.h"
#include "acdrive/data/workingdata.h"
#include "common/filedialogs.h"
#include "common/prompter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace acdrive {

constexpr int kMotorFieldCount = 13;
static_assert(kMotorFieldLabels.size() == kMotorFieldCount);

// What the motor window shows.
struct MotorWindowTexts {
    MotorWindowTexts() { fields.fill("0"); }

    // Edit k, k = 1 .. 13.
    std::string& Edit(int k) { return fields[static_cast<std::size_t>(k - 1)]; }
    const std::string& Edit(int k) const { return fields[static_cast<std::size_t>(k - 1)]; }

    std::array<std::string, kMotorFieldCount> fields; // Edit1 .. Edit13
    // The exact value behind the rounded text a field was given (as the data set stores it,
    // percent fields as fractions), while the field still shows that text: accept stores it
    // instead of the rounded text, so a value the user did not edit keeps its stored precision.
    std::array<std::optional<double>, kMotorFieldCount> exact;
    std::array<std::string, kMotorFieldCount> exactText; // the text `exact` was shown as
    bool stepDimmed = true; // "Ступень №" and its number dimmed
    std::string stepNumber = "_"; // shown after "Ступень №"
    std::string rotorType = kNoRotorText; // shown after "Тип ротора :"
};

// What the fields show when the motor window opens.
enum class MotorFields {
    FromData, // refilled from the working data set
    AsLoaded, // kept as the main window's motor-load button has just read them from a file
};

// The motor window shown modally: the desktop program shows the window (its activation runs
// ShowMotorData with `fields`) and returns when the user has accepted or cancelled it.
class MotorDialog {
public:
    virtual ~MotorDialog() = default;
    virtual void ShowModal(MotorFields fields) = 0;
};

// Activation: motorEntered := false; the header (step number "_" dimmed and the rotor type text
// by rotorType for a single-speed motor, "не выбран" while it is neither 1 nor 2; step
// currentStep and "Короткозамкнутый" for a multi-speed one) and, unless `fields` keeps them as
// loaded, the fields from the motor (or stepParameters[currentStep]) in their fixed formats,
// percent fields times 100.
void ShowMotorData(AcWorkingData& data, MotorWindowTexts& window, MotorFields fields = MotorFields::FromData);

// "Принять изменения": parses Edit1 .. Edit6, Edit8, Edit7, Edit9 .. Edit13 in that order and
// stores each into the motor at once (percent fields divided by 100), then motorEntered :=
// true. A field that is not a number throws drive::ConversionError naming the field's label:
// the fields before it are stored, the window stays open and motorEntered stays false. The main
// window then updates its calculation menu (AcceptMotorWindow does both).
void AcceptMotorData(const MotorWindowTexts& window, AcWorkingData& data);

// What a motor file load did.
enum class MotorLoad { Cancelled, CannotOpen, ReadError, Loaded };

// The motor the fields describe, as accept would store it (unedited fields at their exact
// value); nullopt when a field is not a number. Throws nothing.
std::optional<MotorParameters> MotorFromFields(const MotorWindowTexts& window);

// The 13 values of the fields (and of a ".mot" file) for `motor`: percent fields times 100.
std::array<double, kMotorFieldCount> MotorFieldValues(const MotorParameters& motor);
// The motor the 13 field values describe, as accept stores them: percent fields divided by 100.
MotorParameters MotorFromFieldValues(const std::array<double, kMotorFieldCount>& values);

// Reads the first 13 values of a ".mot" file as doubles. A file that cannot be opened is
// reported as "Не могу открыть фаил: " + name, one shorter than 104 bytes as "Произошла ошибка
// при чтении файла" (MotorLoad::CannotOpen, MotorLoad::ReadError; `values` untouched).
MotorLoad ReadMotorFileValues(
    const std::string& name, drive::Prompter& prompter, std::array<double, kMotorFieldCount>& values);

// Fills the 13 fields with `motor` as a ".mot" load does (FormatNumber, percent fields times
// 100), each keeping its exact value for accept.
void FillMotorFields(const MotorParameters& motor, MotorWindowTexts& window);

// The parameters of an accepted motor that lie outside physical sense, one text each in field
// order, naming the field and its value as typed: a rated power or synchronous speed of 0 or
// less, a rated or critical slip outside (0, 1), a critical slip below the rated slip, an
// efficiency or power factor outside (0, 1] (as stored: the efficiency as a fraction), a
// negative resistance or reactance. Empty when every value makes sense. The calculations still
// run on such values; the notice only tells the user.
std::vector<std::string> ImplausibleMotorValues(const MotorParameters& motor);

// The one notice that names them (of speed currentStep for a multi-speed motor), its lines
// broken by carriage returns.
std::string ImplausibleMotorNotice(const std::vector<std::string>& values, const AcWorkingData& data);

// "Отмена изменений": the window closes and nothing is stored; motorEntered stays false as the
// activation left it.
inline void CancelMotorData(const AcWorkingData&)
{
}

// "Сохранить параметры двигателя": the name chosen in the save dialog with ".mot" appended
// unless it already ends in it (in any letter case); an existing file is replaced without a
// question. Every field is converted before anything is written, so a field that is not a number
// throws drive::ConversionError (naming the field) and an existing file stays as it was. A file
// that cannot be created or written is reported as "Не могу сохранить фаил: " + name + "\r" +
// the reason (the drive::FileIoError's text). True when a file was written.
bool SaveMotorFile(const MotorWindowTexts& window, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// "Закрузить параметры двигателя": reads the first 13 values of the file chosen in the open
// dialog into Edit1 .. Edit13 as FormatNumber texts. A file that cannot be opened is reported
// as "Не могу открыть фаил: " + name; a file shorter than 104 bytes sets every field to "0" and
// reports "Произошла ошибка при чтении файла". The data set is not touched.
MotorLoad LoadMotorFile(MotorWindowTexts& window, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// The same load from a named file, without the dialog.
MotorLoad LoadMotorFileNamed(MotorWindowTexts& window, drive::Prompter& prompter, const std::string& name);

// The question of the multi-speed motor entry.
inline constexpr const char* kSpeedCountQuestion = "Введите количество скоростей";
// The refusal of a number of speeds outside 1 .. 10.
inline constexpr const char* kSpeedCountRefused = "Количество скоростей должно быть от 1 до 10";

// The multi-speed motor entry: rotorType := 2 and multiSpeed := true, asks
// kSpeedCountQuestion (a text that is not a whole number throws drive::ConversionError naming
// the answer, with those two already set), then for k = 1 .. speedCount shows the motor window
// for speed k (currentStep := k) and copies the motor into stepParameters[k], whether the
// window was accepted or cancelled; the single-speed motor (`motor`) is then given back as it
// was before the entry. A number outside 1 .. 10 is refused with kSpeedCountRefused
// and changes nothing; a cancelled question (drive::PromptCancelled, passed on) changes nothing
// either. True when the speeds were entered: the main window then updates its calculation menu.
bool EnterSpeedSteps(AcWorkingData& data, drive::Prompter& prompter, MotorDialog& motorDialog);

} // namespace acdrive
