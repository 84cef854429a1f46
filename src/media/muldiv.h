#pragma once

#include <cstdint>

// Multiplies, then divides, rounding to the nearest integer with halves away from zero; the
// product is kept in 64 bits so it cannot overflow. A zero divisor gives -1.
constexpr int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = denominator < 0 ? -std::int64_t(denominator) : denominator;
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    return int(negative ? -quotient : quotient);
}
