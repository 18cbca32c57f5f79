#pragma once
#include <cstdint>

// Why the last save or copy in this thread failed: the system's error code
// (GetLastError on Windows, errno elsewhere) at the call that failed, or
// FileErrorRefused when the writer itself refused the file. Saves return -1
// and leave the reason here, so that a message can name it.
constexpr uint32_t FileErrorNone = 0;
constexpr uint32_t FileErrorRefused = 0xFFFFFFFFu;

uint32_t LastFileError();
void SetFileError(uint32_t error);
