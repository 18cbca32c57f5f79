#pragma once
#include "engine/core/wide_text.h"

#include <cstring>
#include <string>

// A converter that knows ASCII, the half-width katakana and a few double-byte
// characters (two with a trail byte of 0x5C), answering as the system's
// calls do; every other character has no form and becomes "?".
class FakeCp932Converter : public Cp932Converter {
public:
    int ToWide(const char* text, int bytes, wchar_t* wide, int size) const override
    {
        int length = 0;
        for (int i = 0; i < bytes; ++i) {
            unsigned char lead = static_cast<unsigned char>(text[i]);
            wchar_t unit = static_cast<wchar_t>(lead < 0x80 ? lead : 0x30FB);
            if (lead >= 0xA1 && lead <= 0xDF) unit = static_cast<wchar_t>(0xFF61 + lead - 0xA1);
            for (const Pair& pair : DoubleByte) {
                if (i + 1 < bytes && std::memcmp(pair.Bytes, text + i, 2) == 0) {
                    unit = pair.Unit;
                    ++i;
                }
            }
            if (!Put(unit, wide, size, &length)) return 0;
        }
        return length;
    }

    int ToCp932(const wchar_t* wide, int length, char* text, int size, bool* unmapped) const override
    {
        int bytes = 0;
        for (int i = 0; i < length; ++i) {
            wchar_t unit = wide[i];
            std::string form = Form(unit);
            if (form.empty()) {
                *unmapped = true;
                form = "?";
                // A surrogate pair is one character with one default character.
                if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length) ++i;
            }
            for (char byte : form) {
                if (!Put(byte, text, size, &bytes)) return 0;
            }
        }
        return bytes;
    }

private:
    struct Pair {
        char Bytes[3];
        wchar_t Unit;
    };
    static constexpr Pair DoubleByte[] = {{"\x83\x81", 0x30E1}, {"\x83\x82", 0x30E2}, {"\x92\xA0", 0x5E33},
                                          {"\x83\x5C", 0x30BD}, {"\x95\x5C", 0x8868}};

    static std::string Form(wchar_t unit)
    {
        if (unit < 0x80) return std::string(1, static_cast<char>(unit));
        if (unit >= 0xFF61 && unit <= 0xFF9F) return std::string(1, static_cast<char>(0xA1 + unit - 0xFF61));
        for (const Pair& pair : DoubleByte) {
            if (pair.Unit == unit) return std::string(pair.Bytes, 2);
        }
        return std::string();
    }

    // Writes one unit, or with a size of 0 only counts it.
    template <typename Unit>
    static bool Put(Unit unit, Unit* out, int size, int* count)
    {
        if (size != 0 && *count >= size) return false;
        if (size != 0) out[*count] = unit;
        ++*count;
        return true;
    }
};
