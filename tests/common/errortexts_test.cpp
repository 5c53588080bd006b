/*
 * Checks the Russian texts of the two error kinds: conversion errors quote the text as typed and
 * then the place it came from, and arithmetic errors name the fault and the stretch the walk was
 * in. Each table case runs a command expected to throw, and drivetest::FailsWith matches the
 * error's message against the expected text. The last test reads the fields behind these texts
 * straight from the caught errors.
 */
#include "common/errors.h"
#include "common/errortexts.h"
#include "common/numbertext.h"
#include "common/real.h"
#include "common/textgrid.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using drive::AnswerPlace;
using drive::FieldPlace;
using drive::InStretch;
using drive::Real;

// A grid whose column 1 is headed as the AC editor heads its time column (blanks around).
drive::TextGrid GridWithBadCell()
{
    drive::TextGrid grid(4, 3);
    // Row 0 holds the header; the blanks around it are trimmed in the message, while the inner "
    // ,с" stays as written.
    grid.SetCell(0, 1, " Время ,с ");
    // A decimal point is refused, so "1.5" does not parse; ParseCell(grid, 2, 1) then names row 2
    // and this column's header.
    grid.SetCell(2, 1, "1.5");
    return grid;
}

using drivetest::ErrorCase;

class ErrorMessages : public ::testing::TestWithParam<ErrorCase> { };

TEST_P(ErrorMessages, SayWhatAndWhere)
{
    EXPECT_TRUE(drivetest::FailsWith(GetParam().command, GetParam().message));
}

// Doubling the largest finite double overflows, for the overflow case.
const double big = std::numeric_limits<double>::max();

// A conversion message puts the text in «» and then the place in brackets; an arithmetic message
// adds ", участок №N" for the innermost InStretch only, and a conversion error thrown inside a
// stretch names no stretch.
INSTANTIATE_TEST_SUITE_P(Table, ErrorMessages,
    ::testing::Values(
        // Conversion errors: the text as typed, then the place a caller named.
        ErrorCase { "number_without_a_place", [] { drive::ParseNumber("1.5"); }, "«1.5» — не число" },
        ErrorCase { "grid_cell_names_row_and_trimmed_header",
            [] { drive::ParseCell(GridWithBadCell(), 2, 1); },
            "«1.5» — не число (строка 2, столбец «Время ,с»)" },
        ErrorCase { "field_names_its_trimmed_caption",
            [] { drive::ParseNumber("", FieldPlace("Номинальный коэффициент мощности ")); },
            "«» — не число (поле «Номинальный коэффициент мощности»)" },
        ErrorCase { "answer_names_the_first_line_of_the_question",
            [] {
                // The question's lines are split at CR; only the first line that is not blank goes
                // into the message.
                drive::ParseNumber("abc", AnswerPlace("Участок №2\rПриведенное добавочное\rсопротивление"));
            },
            "«abc» — не число (ответ на вопрос «Участок №2»)" },
        ErrorCase { "answer_names_the_first_line_that_is_not_blank",
            [] { drive::ParseNumber("", AnswerPlace("\r  \r Время торможения ")); },
            "«» — не число (ответ на вопрос «Время торможения»)" },
        ErrorCase { "a_nul_byte_is_shown_escaped_and_the_rest_kept",
            [] {
                // The length 3 keeps the NUL byte, where a plain C string would stop; the message
                // shows it as "\0" and keeps the "2" after it.
                drive::ParseNumber(std::string("1\0"
                                               "2",
                                       3),
                    AnswerPlace("Участок №1"));
            },
            "«1\\02» — не число (ответ на вопрос «Участок №1»)" },
        ErrorCase { "count_is_not_a_whole_number",
            [] { drive::ParseWhole("2,5", AnswerPlace("Введите количество скоростей")); },
            "«2,5» — не целое число (ответ на вопрос «Введите количество скоростей»)" },
        ErrorCase { "the_place_named_nearest_the_text_stays",
            [] {
                // The place given where the error was thrown wins: the one attached later by the
                // outer catch does not replace it.
                try {
                    drive::ParseNumber("x", FieldPlace("Кi ="));
                } catch (drive::ConversionError& e) {
                    e.AttachPlace(FieldPlace("другое поле"));
                    throw;
                }
            },
            "«x» — не число (поле «Кi =»)" },
        // Arithmetic faults: the kind, then the stretch the walk met it in.
        ErrorCase { "division_by_zero", [] { (Real(1) / 0).value(); }, "Деление на ноль" },
        ErrorCase { "division_by_zero_in_a_stretch", [] { InStretch(3, [] { (Real(1) / 0).value(); }); },
            "Деление на ноль, участок №3" },
        ErrorCase { "invalid_operation", [] { drive::Sqrt(-1).value(); },
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0" },
        ErrorCase { "invalid_operation_in_a_stretch", [] { InStretch(1, [] { (Real(0) / 0).value(); }); },
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №1" },
        ErrorCase { "overflow", [] { (Real(big) * 2).value(); }, "Переполнение: число слишком велико" },
        ErrorCase { "overflow_in_a_stretch", [] { InStretch(12, [] { drive::Exp(1000).value(); }); },
            "Переполнение: число слишком велико, участок №12" },
        ErrorCase { "the_innermost_stretch_is_named",
            [] { InStretch(2, [] { InStretch(5, [] { (Real(1) / 0).value(); }); }); },
            "Деление на ноль, участок №5" },
        ErrorCase { "a_conversion_in_a_stretch_names_no_stretch",
            [] { InStretch(2, [] { drive::ParseNumber("x", AnswerPlace("Время торможения")); }); },
            "«x» — не число (ответ на вопрос «Время торможения»)" }),
    drivetest::CaseName());

TEST(ErrorMessages, KeepWhatWasTypedAndWhere)
{
    try {
        // A comma number is still not whole, and the blanks around it are kept in text() exactly
        // as typed.
        drive::ParseWhole(" 1,5 ", FieldPlace("Сопротивление ТП Rп, Ом"));
        FAIL() << "no error";
    } catch (const drive::ConversionError& e) {
        EXPECT_EQ(e.text(), " 1,5 ");
        EXPECT_EQ(e.expected(), drive::ConversionError::Expected::WholeNumber);
        // place() already carries the "поле" prefix and the trimmed caption in «».
        EXPECT_EQ(e.place(), "поле «Сопротивление ТП Rп, Ом»");
    }
    try {
        // Ln(0) is reported with the DivisionByZero kind, and stretch() gives the stretch number 4
        // as a plain number.
        InStretch(4, [] { drive::Ln(0).value(); });
        FAIL() << "no error";
    } catch (const drive::ArithmeticError& e) {
        EXPECT_EQ(e.kind(), drive::ArithmeticError::Kind::DivisionByZero);
        EXPECT_EQ(e.stretch(), 4);
    }
}

} // namespace
