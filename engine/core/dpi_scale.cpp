#include "engine/core/dpi_scale.h"

#include "engine/core/int32_clamp.h"

#include <algorithm>

namespace {

// Far above any screen, and low enough that no product overflows.
constexpr int32_t MaxDpi = BaseDpi * 64;

} // namespace

int64_t ScaleToDpi(int64_t value, int32_t dpi)
{
    // Halves round up, the same way on both sides of zero, so that a shift of
    // the whole panel shifts every edge alike.
    int64_t scaled = value * std::clamp(dpi, int32_t{1}, MaxDpi) + BaseDpi / 2;
    int64_t quotient = scaled / BaseDpi;
    if (scaled % BaseDpi < 0) --quotient;
    return quotient;
}

int32_t ScaleFontHeight(int32_t height, int32_t dpi)
{
    return ClampToInt32(height < 0 ? -ScaleToDpi(-int64_t{height}, dpi) : ScaleToDpi(height, dpi));
}
