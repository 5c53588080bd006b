/*
 * These tests pin the fault rules of Real and RealExpr. Arithmetic builds a RealExpr that records
 * the first fault met, in written order, without throwing. Reading it through value(), a
 * comparison or a conversion to double throws ArithmeticError with that fault's kind and message.
 * Initialising or assigning a Real from a faulted expression throws at once and leaves the target
 * unchanged. Underflow is not a fault.
 */
#include "common/real.h"
#include "tests/support/testsupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using drive::ArithmeticError;
using drive::Real;
using drive::RealExpr;
using Kind = ArithmeticError::Kind;

// Doubling this overflows, which the overflow rows rely on.
const double big = std::numeric_limits<double>::max();
// All invalid-operation rows expect this one message, whatever their cause.
const char* const kInvalid = "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0";

// The kind of fault `run` stops with; fails the test when it runs through.
Kind FaultOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const ArithmeticError& e) {
        return e.kind();
    }
    // The test is already marked failed here. Overflow is returned only because the function must
    // return some Kind.
    ADD_FAILURE() << "no fault";
    return Kind::Overflow;
}

struct FaultCase {
    const char* name;
    // The expression is built inside the test's try block. Only value() then throws the fault it
    // carries.
    std::function<RealExpr()> formula;
    Kind kind;
    const char* message;
};

class RealFaults : public ::testing::TestWithParam<FaultCase> { };

TEST_P(RealFaults, StopWithTheirMessage)
{
    try {
        GetParam().formula().value();
        FAIL() << "no fault";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.kind(), GetParam().kind);
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The log of zero counts as division by zero, not as an invalid operation, and the sign of zero
// counts as invalid.
INSTANTIATE_TEST_SUITE_P(Table, RealFaults,
    ::testing::Values(
        FaultCase { "division_by_zero", [] { return Real(1) / 0; }, Kind::DivisionByZero, "Деление на ноль" },
        FaultCase { "zero_over_zero", [] { return Real(0) / 0; }, Kind::InvalidOperation, kInvalid },
        FaultCase { "root_of_negative", [] { return drive::Sqrt(-1); }, Kind::InvalidOperation, kInvalid },
        FaultCase { "log_of_zero", [] { return drive::Ln(0); }, Kind::DivisionByZero, "Деление на ноль" },
        FaultCase { "log_of_negative", [] { return drive::Ln(-2); }, Kind::InvalidOperation, kInvalid },
        FaultCase { "product_overflow", [] { return Real(big) * 2; }, Kind::Overflow,
            "Переполнение: число слишком велико" },
        FaultCase { "exp_overflow", [] { return drive::Exp(1000); }, Kind::Overflow,
            "Переполнение: число слишком велико" },
        FaultCase { "sign_of_zero", [] { return drive::Sign(0); }, Kind::InvalidOperation, kInvalid },
        // Inside one statement the formula's written order decides which fault is met first,
        // whatever order the compiler evaluates the operands in.
        FaultCase { "left_operand_first", [] { return Real(1) / 0 * (Real(0) / 0); }, Kind::DivisionByZero,
            "Деление на ноль" },
        FaultCase { "left_operand_first_mirrored", [] { return Real(0) / 0 * (Real(1) / 0); },
            Kind::InvalidOperation, kInvalid },
        FaultCase { "operands_before_the_operation", [] { return (Real(big) * 2) / 0; }, Kind::Overflow,
            "Переполнение: число слишком велико" },
        FaultCase { "function_argument_before_the_function", [] { return drive::Ln(Real(0) / 0); },
            Kind::InvalidOperation, kInvalid }),
    drivetest::CaseName());

TEST(Real, AStatementThatFaultsStopsThereAndStoresNothing)
{
    // Building a Real from a faulted expression throws, unlike building a RealExpr.
    EXPECT_EQ(FaultOf([] { [[maybe_unused]] const Real m = Real(1) / 0; }), Kind::DivisionByZero)
        << "construction";

    // Each faulting assignment throws before the store, so kept stays 5 after all three.
    Real kept = 5;
    EXPECT_EQ(FaultOf([&] { kept = Real(0) / 0; }), Kind::InvalidOperation) << "assignment";
    EXPECT_EQ(kept.value(), 5);
    EXPECT_EQ(FaultOf([&] { kept /= 0; }), Kind::DivisionByZero) << "compound assignment";
    EXPECT_EQ(kept.value(), 5);
    EXPECT_EQ(FaultOf([&] { kept += Real(big) * 2; }), Kind::Overflow);
    EXPECT_EQ(kept.value(), 5);
}

// Two statements that both fault, where the later one's result is used first: the earlier
// statement's fault is the one reported, in either order of the two kinds.
TEST(Real, TheEarlierOfTwoFaultingStatementsWins)
{
    // Initialising a from a faulted expression throws before b is built, so b * a is never
    // evaluated and a's fault is the one caught.
    const auto divisionFirst = [] {
        const Real a = Real(1) / 0;
        const Real b = Real(0) / 0;
        (void)(b * a).value();
    };
    const auto invalidFirst = [] {
        const Real a = Real(0) / 0;
        const Real b = Real(1) / 0;
        (void)(b * a).value();
    };
    EXPECT_EQ(FaultOf(divisionFirst), Kind::DivisionByZero);
    EXPECT_EQ(FaultOf(invalidFirst), Kind::InvalidOperation);
}

TEST(Real, ComparisonsAndValueReadTheExpressionAndThrowItsFault)
{
    // A RealExpr holds the fault and only reports it through faulted(); reading it is what throws.
    const RealExpr m = Real(1) / 0;
    EXPECT_TRUE(m.faulted());
    EXPECT_EQ(FaultOf([&] { (void)(m <= 0); }), Kind::DivisionByZero);
    EXPECT_EQ(FaultOf([&] { (void)(drive::Sqrt(-1) < m); }), Kind::InvalidOperation) << "the left first";
    // The fault passes through later operations such as m + 1 and Sqrt with its kind unchanged.
    EXPECT_EQ(FaultOf([&] { (void)static_cast<double>(drive::Sqrt(m + 1)); }), Kind::DivisionByZero);
}

TEST(Real, OrdinaryArithmeticIsPlainDoubleArithmetic)
{
    // Exact equality shows that results match plain double arithmetic bit for bit. Only Power is
    // checked within a tolerance.
    const Real a = 0.1, b = 0.2;
    EXPECT_EQ((a + b).value(), 0.1 + 0.2);
    EXPECT_EQ((Real(7) / 3 * 3).value(), 7.0 / 3 * 3);
    EXPECT_NEAR(drive::Power(8, Real(1) / 3).value(), 2, 1e-15) << "the cube root of 8";
    EXPECT_EQ(drive::Sign(-4).value(), -1);
    EXPECT_EQ((Real(1e-300) * 1e-300).value(), 0.0) << "underflow is not a fault";
    Real sum = 1;
    sum += a;
    sum *= 2;
    EXPECT_EQ(sum.value(), (1 + 0.1) * 2);
}

} // namespace
