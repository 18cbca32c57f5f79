#pragma once
#include <cstdint>

// Panel files measure in pixels of a screen of 96 dots per inch, whatever the
// screen they were made on; the panel window draws them at its monitor's DPI.
constexpr int32_t BaseDpi = 96;

// A coordinate at dpi, to the nearest pixel. Edges are scaled, never sizes:
// two buttons that meet in the file share the scaled edge and still meet.
// Wide, as the sums of a file's values are.
int64_t ScaleToDpi(int64_t value, int32_t dpi);
// A font height at dpi, its sign (cell or character height) kept.
int32_t ScaleFontHeight(int32_t height, int32_t dpi);
// The other way: a height measured at dpi, in the file's units.
int32_t FontHeightAtBaseDpi(int32_t height, int32_t dpi);
