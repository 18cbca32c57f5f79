#pragma once
#include <cstdint>
#include <string>

// Numbers typed into digits-only boxes, read as the dialog manager reads an
// unsigned number: leading blanks skipped, then decimal digits to the end.
// False for an empty text, any other character or a value above 2^32 - 1.
bool ParseUnsignedDecimal(const char* text, uint32_t* value);
// The unsigned value, or 0 when the text is not such a number.
uint32_t UnsignedDecimalOr0(const char* text);
// The number a text begins with, as the editor's boxes read it: the decimal
// digits up to the first other character, 0 without any, the largest value
// for digits beyond 32 bits.
uint32_t LeadingUnsignedDecimal(const char* text);
std::string UnsignedDecimalText(uint32_t value);
