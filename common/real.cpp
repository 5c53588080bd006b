/*
 * Implements the checked elementary functions for formulas and the throw behind RealExpr::value().
 * Every function goes through Unary, which returns a carried fault unchanged, so the first fault
 * in a formula still wins. On a number, each lambda either rejects its argument's domain itself or
 * passes the result through Checked. Checked reports NaN as an invalid operation, and an infinite
 * result from a finite argument as an overflow.
 */
#include "common/real.h"

#include <cmath>

namespace drive {
namespace {

using Kind = ArithmeticError::Kind;

using real_detail::Checked;

// Applies a function of one fault-free argument, passing a carried fault on.
template <typename F> RealExpr Unary(RealExpr x, F f)
{
    if (x.faulted())
        return x;
    return f(x.value());
}

} // namespace

void RealExpr::ThrowFault() const
{
    throw ArithmeticError(fault_);
}

RealExpr Sqrt(RealExpr x)
{
    return Unary(x, [](double v) {
        if (std::isnan(v) || v < 0.0)
            return RealExpr::Fault(Kind::InvalidOperation);
        return RealExpr(std::sqrt(v));
    });
}

RealExpr Ln(RealExpr x)
{
    return Unary(x, [](double v) {
        if (v == 0.0)
            return RealExpr::Fault(Kind::DivisionByZero);
        if (std::isnan(v) || v < 0.0)
            return RealExpr::Fault(Kind::InvalidOperation);
        return RealExpr(std::log(v));
    });
}

RealExpr Exp(RealExpr x)
{
    return Unary(x, [](double v) { return Checked(std::exp(v), v, 0.0); });
}

RealExpr Cos(RealExpr x)
{
    return Unary(x, [](double v) {
        if (!std::isfinite(v))
            return RealExpr::Fault(Kind::InvalidOperation);
        return RealExpr(std::cos(v));
    });
}

RealExpr ArcTan(RealExpr x)
{
    return Unary(x, [](double v) { return Checked(std::atan(v), v, 0.0); });
}

RealExpr Abs(RealExpr x)
{
    return Unary(x, [](double v) { return Checked(std::fabs(v), v, 0.0); });
}

RealExpr Sqr(RealExpr x)
{
    return x * x;
}

RealExpr Power(RealExpr base, RealExpr exponent)
{
    // Power has no check of its own: Power(0, 2) faults as division by zero from Ln(0), and a
    // negative base faults as invalid even with a whole exponent.
    return Exp(exponent * Ln(base));
}

RealExpr Sign(RealExpr x)
{
    return x / Abs(x);
}

} // namespace drive
