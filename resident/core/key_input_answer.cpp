#include "resident/core/key_input_answer.h"

#include <cstdio>

int32_t KeyInputAnswer(KeyInputVariant variant, uint32_t virtualKey, uint32_t eventFlags)
{
    // Shifted right, the flag word stays below 2^28, so no answer looks like -1 (cancelled).
    if (variant == KeyInputVariant::DeviceTest) return static_cast<int32_t>(eventFlags >> 4);
    // Virtual keys fit in 16 bits; a wider value must not read as -1 either.
    return static_cast<int32_t>(virtualKey & 0xFFFF);
}

std::string DeviceTestText(int32_t answer)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%07x", static_cast<unsigned>(answer));
    return text;
}
