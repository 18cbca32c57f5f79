#pragma once
#include <cstdint>
#include <string>

// What the tool's key input dialog answers for the captured key event: the
// virtual key, or for the device test the event's flag bits above bit 3.
enum class KeyInputVariant { Key, DeviceTest };
int32_t KeyInputAnswer(KeyInputVariant variant, uint32_t virtualKey, uint32_t eventFlags);

// The device test's result as the configuration dialog shows it.
std::string DeviceTestText(int32_t answer);
