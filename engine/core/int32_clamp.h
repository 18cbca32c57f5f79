#pragma once
#include <cstdint>

// Panel files may hold any 32-bit coordinate and size, so sums of them are
// formed wide and brought back into range rather than left to overflow.
inline int32_t ClampToInt32(int64_t value)
{
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}
