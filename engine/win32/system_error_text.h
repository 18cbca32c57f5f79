#pragma once
#include <cstdint>
#include <string>

// The system's words for a file error (LastFileError), in code page 932 and
// without the line break the system ends them with.
std::string SystemErrorText(uint32_t error);
