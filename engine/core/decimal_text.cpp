#include "engine/core/decimal_text.h"

bool ParseUnsignedDecimal(const char* text, uint32_t* value)
{
    if (text == nullptr) return false;
    while (*text == ' ') ++text;
    if (*text == '\0') return false;
    uint64_t number = 0;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9') return false;
        number = number * 10 + static_cast<uint64_t>(*text - '0');
        if (number > UINT32_MAX) return false;
    }
    *value = static_cast<uint32_t>(number);
    return true;
}

uint32_t UnsignedDecimalOr0(const char* text)
{
    uint32_t value = 0;
    return ParseUnsignedDecimal(text, &value) ? value : 0;
}

std::string UnsignedDecimalText(uint32_t value) { return std::to_string(value); }
