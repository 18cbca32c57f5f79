#include "engine/core/dpi_scale.h"

#include "engine/core/int32_clamp.h"

#include <algorithm>

namespace {

// Far above any screen, and low enough that no product overflows.
constexpr int32_t MaxDpi = BaseDpi * 64;

int64_t UsableDpi(int32_t dpi) { return std::clamp(dpi, int32_t{1}, MaxDpi); }

// value * to / from to the nearest integer. Halves round up, the same way on
// both sides of zero, so that a shift of the whole panel shifts every edge alike.
int64_t Rescale(int64_t value, int64_t to, int64_t from)
{
    int64_t doubled = value * to * 2 + from;
    int64_t quotient = doubled / (from * 2);
    if (doubled % (from * 2) < 0) --quotient;
    return quotient;
}

int32_t RescaleHeight(int32_t height, int64_t to, int64_t from)
{
    return ClampToInt32(height < 0 ? -Rescale(-int64_t{height}, to, from) : Rescale(height, to, from));
}

} // namespace

int64_t ScaleToDpi(int64_t value, int32_t dpi) { return Rescale(value, UsableDpi(dpi), BaseDpi); }

int32_t ScaleFontHeight(int32_t height, int32_t dpi) { return RescaleHeight(height, UsableDpi(dpi), BaseDpi); }

int32_t FontHeightAtBaseDpi(int32_t height, int32_t dpi) { return RescaleHeight(height, BaseDpi, UsableDpi(dpi)); }
