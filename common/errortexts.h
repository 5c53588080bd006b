#pragma once

// The texts of the errors that end a command, in the user's language: what went wrong and,
// where it is known, where. One table for both programs and the batch runner; the error
// classes of common/errors.h build their messages from it.
//
//   «1.5» — не число (строка 2, столбец «Время ,с»)
//   «2,5» — не целое число (ответ на вопрос «Введите количество скоростей»)
//   Деление на ноль, участок №3

#include <cstddef>
#include <string>
#include <string_view>

namespace drive {

// What a text is when it is not a number, after the text in guillemets.
inline constexpr char kNotANumber[] = " — не число";
// What a text is when it is not a whole number (a count), after the text in guillemets.
inline constexpr char kNotAWholeNumber[] = " — не целое число";

// The arithmetic faults.
inline constexpr char kDivisionByZeroText[] = "Деление на ноль";
inline constexpr char kInvalidOperationText[]
    = "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0";
inline constexpr char kOverflowText[] = "Переполнение: число слишком велико";
// Follows an arithmetic fault met in stretch i: ", участок №i".
inline constexpr char kStretchSuffix[] = ", участок №";

// The inputs an AC drive cannot follow, after "Участок №i - " (the stretch refused), and the
// converter efficiency outside 0 .. 1 and the transformation ratio not above 0, which name no
// stretch. Each names the question and the range its answer must lie in.
inline constexpr char kRefusedStretchPrefix[] = "Участок №";
inline constexpr char kEndsBeforeItStartsText[] = "время конца участка меньше времени начала";
inline constexpr char kAboveSynchronousSpeedText[] = "скорость выше синхронной скорости двигателя";
inline constexpr char kBrakingTimeOutsideText[]
    = "время торможения должно быть больше нуля и меньше времени участка";
inline constexpr char kStageTimesTooLongText[] = "сумма времен ступеней должна быть меньше времени участка";
inline constexpr char kConverterEfficiencyText[]
    = "К.П.Д. преобразователя должен быть больше нуля и не больше единицы";
inline constexpr char kDcBrakingCurrentText[] = "величина постоянного тока должна быть больше нуля";
inline constexpr char kTransformationRatioText[]
    = "Коэффициент трансформации двигателя должен быть больше нуля";

// The most characters of a typed text (a cell, a field, an answer) that a message quotes.
inline constexpr std::size_t kQuotedCharacters = 200;

// A typed text as a message quotes it: the first kQuotedCharacters characters (UTF-8 characters,
// never cut inside one), followed by "…" when the text is longer; a NUL byte is shown as "\0".
std::string QuotedPart(std::string_view text);

// «TEXT» — не число, quoting QuotedPart(TEXT) (so does the next).
std::string NotANumberMessage(std::string_view text);
// «TEXT» — не целое число.
std::string NotAWholeNumberMessage(std::string_view text);

// The place of a grid cell: "строка k, столбец «header»", the header trimmed of blanks.
std::string CellPlace(int row, std::string_view header);
// The place of an input field: "поле «caption»", the caption trimmed of blanks.
std::string FieldPlace(std::string_view caption);
// The place of an answer: "ответ на вопрос «first line»", the question's first line that is not
// blank (lines end at carriage returns), trimmed of blanks.
std::string AnswerPlace(std::string_view question);

// A message followed by its place in parentheses; the message alone when the place is empty.
std::string WithPlace(std::string message, std::string_view place);
// An arithmetic fault's message followed by ", участок №i".
std::string WithStretch(std::string message, int stretch);

} // namespace drive
