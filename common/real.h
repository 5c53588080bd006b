#pragma once

// Checked real arithmetic for the calculation formulas.
//
// A calculation stops with its message (common/errortexts.h) at the first division by zero,
// invalid operation (0/0, the square root or logarithm of a negative number) or overflow that
// it meets, in the order the method writes its steps:
//
// - Statement by statement. A value a statement stores, a local, a member or a parameter, is a
//   Real, and a Real cannot hold a fault: constructing or assigning one from a faulted
//   expression throws the fault as ArithmeticError. So the first statement that faults stops
//   the calculation, and a later statement never gets to report its own fault first.
// - Left to right inside one statement. C++ leaves the evaluation order of the two operands of
//   an operator unspecified, and floating-point exception flags cannot tell which operation
//   raised them (the optimiser may fold, reorder or drop operations). So the operators and the
//   functions below (Sqrt, Ln, ...) give a RealExpr, which carries the first fault it meets
//   instead of a value; an operation on two carried faults passes on the left operand's, the
//   one the written order meets first: in a * b * M / (M - Mc), a fault in the numerator comes
//   before one in the denominator.
//
// A helper that is one formula takes and returns RealExpr, so that it can stand inside a
// larger formula without changing which fault comes first; a helper of several statements
// takes Reals, so that a faulted argument stops the calculation at the call. Comparisons and
// value() read the expression, so they throw a carried fault (the left one first).

#include "common/errors.h"

#include <cmath>

namespace drive {

class Real;

// A value inside a formula: a number, or the first fault the formula met on the way to it.
class RealExpr {
public:
    using Kind = ArithmeticError::Kind;

    // Implicit, so that literals and stored doubles mix freely with Reals in a formula.
    constexpr RealExpr(double v)
        : v_(v)
    {
    }
    constexpr RealExpr(Real r);

    // An expression that carries a fault.
    static constexpr RealExpr Fault(Kind kind)
    {
        RealExpr r(0.0);
        r.faulted_ = true;
        r.fault_ = kind;
        return r;
    }

    // The value; throws the carried fault.
    double value() const
    {
        if (faulted_)
            ThrowFault();
        return v_;
    }
    explicit operator double() const { return value(); }

    bool faulted() const { return faulted_; }

    friend RealExpr operator+(RealExpr a, RealExpr b);
    friend RealExpr operator-(RealExpr a, RealExpr b);
    friend RealExpr operator*(RealExpr a, RealExpr b);
    friend RealExpr operator/(RealExpr a, RealExpr b);
    friend RealExpr operator-(RealExpr a);

private:
    [[noreturn]] void ThrowFault() const;

    double v_ = 0.0;
    bool faulted_ = false;
    Kind fault_ = Kind::InvalidOperation;
};

// A value a statement has stored: always a number. Made from a faulted expression, it throws
// the fault instead.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(double v)
        : v_(v)
    {
    }
    // Implicit, so that `const Real m = J * w / t;` and `m = ...;` check the statement.
    Real(RealExpr e)
        : v_(e.value())
    {
    }

    constexpr double value() const { return v_; }
    explicit constexpr operator double() const { return v_; }

    Real& operator+=(RealExpr other);
    Real& operator-=(RealExpr other);
    Real& operator*=(RealExpr other);
    Real& operator/=(RealExpr other);

private:
    double v_ = 0.0;
};

// A stored value is a plain double: the check is paid once, where a statement stores it.
static_assert(sizeof(Real) == sizeof(double));

constexpr RealExpr::RealExpr(Real r)
    : v_(r.value())
{
}

namespace real_detail {

// The result of an operation on two fault-free operands, checked.
inline RealExpr Checked(double result, double a, double b)
{
    if (std::isnan(result))
        return RealExpr::Fault(RealExpr::Kind::InvalidOperation);
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        return RealExpr::Fault(RealExpr::Kind::Overflow);
    return RealExpr(result);
}

} // namespace real_detail

// The arithmetic operators are inline: the calculations spend most of their time in them.
inline RealExpr operator+(RealExpr a, RealExpr b)
{
    if (a.faulted_)
        return a;
    if (b.faulted_)
        return b;
    return real_detail::Checked(a.v_ + b.v_, a.v_, b.v_);
}

inline RealExpr operator-(RealExpr a, RealExpr b)
{
    if (a.faulted_)
        return a;
    if (b.faulted_)
        return b;
    return real_detail::Checked(a.v_ - b.v_, a.v_, b.v_);
}

inline RealExpr operator*(RealExpr a, RealExpr b)
{
    if (a.faulted_)
        return a;
    if (b.faulted_)
        return b;
    return real_detail::Checked(a.v_ * b.v_, a.v_, b.v_);
}

inline RealExpr operator/(RealExpr a, RealExpr b)
{
    if (a.faulted_)
        return a;
    if (b.faulted_)
        return b;
    if (b.v_ == 0.0)
        return RealExpr::Fault(a.v_ == 0.0 || std::isnan(a.v_) ? RealExpr::Kind::InvalidOperation
                                                               : RealExpr::Kind::DivisionByZero);
    return real_detail::Checked(a.v_ / b.v_, a.v_, b.v_);
}

inline RealExpr operator-(RealExpr a)
{
    if (a.faulted_)
        return a;
    return RealExpr(-a.v_);
}

inline Real& Real::operator+=(RealExpr other)
{
    return *this = RealExpr(*this) + other;
}
inline Real& Real::operator-=(RealExpr other)
{
    return *this = RealExpr(*this) - other;
}
inline Real& Real::operator*=(RealExpr other)
{
    return *this = RealExpr(*this) * other;
}
inline Real& Real::operator/=(RealExpr other)
{
    return *this = RealExpr(*this) / other;
}

// Comparisons read both values, so they throw a carried fault (the left one first).
inline bool operator==(RealExpr a, RealExpr b)
{
    return a.value() == b.value();
}
inline bool operator!=(RealExpr a, RealExpr b)
{
    return a.value() != b.value();
}
inline bool operator<(RealExpr a, RealExpr b)
{
    return a.value() < b.value();
}
inline bool operator<=(RealExpr a, RealExpr b)
{
    return a.value() <= b.value();
}
inline bool operator>(RealExpr a, RealExpr b)
{
    return a.value() > b.value();
}
inline bool operator>=(RealExpr a, RealExpr b)
{
    return a.value() >= b.value();
}

RealExpr Sqrt(RealExpr x); // invalid for x < 0
RealExpr Ln(RealExpr x); // division by zero for x = 0, invalid for x < 0
RealExpr Exp(RealExpr x); // overflow when the result exceeds the double range
RealExpr Cos(RealExpr x);
RealExpr ArcTan(RealExpr x); // in (-pi/2, pi/2)
RealExpr Abs(RealExpr x);
RealExpr Sqr(RealExpr x); // x * x, checked
RealExpr Power(RealExpr base, RealExpr exponent); // exp(exponent * ln(base)), checked as written

// The sign of x as x / abs(x), so that x = 0 is the invalid 0/0.
RealExpr Sign(RealExpr x);

} // namespace drive
