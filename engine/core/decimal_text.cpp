#include "engine/core/decimal_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal digits from text on, up to the first other character, with
// text left there; false, the rest unread, once they go beyond 32 bits.
bool ReadDigits(const char*& text, uint32_t* value)
{
    uint64_t number = 0;
    for (; IsDigit(*text); ++text) {
        number = number * 10 + static_cast<uint64_t>(*text - '0');
        if (number > UINT32_MAX) return false;
    }
    *value = static_cast<uint32_t>(number);
    return true;
}

}  // namespace

bool ParseUnsignedDecimal(const char* text, uint32_t* value)
{
    if (text == nullptr) return false;
    while (*text == ' ') ++text;
    if (!IsDigit(*text)) return false;
    uint32_t number = 0;
    if (!ReadDigits(text, &number) || *text != '\0') return false;
    *value = number;
    return true;
}

uint32_t UnsignedDecimalOr0(const char* text)
{
    uint32_t value = 0;
    return ParseUnsignedDecimal(text, &value) ? value : 0;
}

uint32_t LeadingUnsignedDecimal(const char* text)
{
    uint32_t value = 0;
    return ReadDigits(text, &value) ? value : UINT32_MAX;
}

std::string UnsignedDecimalText(uint32_t value) { return std::to_string(value); }
