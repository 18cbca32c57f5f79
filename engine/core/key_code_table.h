#pragma once
#include "engine/core/read_report.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RecordReader;

// Offer bits: in which key lists a code is offered.
constexpr int32_t KcOutKey = 0x01;
constexpr int32_t KcInKey = 0x02;

// Codes 0..255 are virtual keys, 256..265 the ten tablet buttons.
constexpr int TabletKeyFirst = 256;
constexpr int TabletKeyCount = 10;
constexpr int KeyCodeCount = TabletKeyFirst + TabletKeyCount;

// In the program's folder, beside the programs.
constexpr const char* KeyCodeFileName = "keycode.ini";

// Display names of key codes, loaded from keycode.ini. Every code's last name
// is its hex name "0x%02x", so any code can be typed by number.
class KeyCodeTable {
public:
    struct KeyCodeInfo {
        int32_t Flags = 0;
        std::vector<std::string> Names;
    };

    int LoadKeyCodes(const char* path);
    // The same from the bytes of a keycode.ini held in memory.
    int LoadKeyCodesText(const char* text, size_t size);
    // What the last load passed over.
    const ReadReport& LastLoadReport() const { return LastLoad; }
    void ClearKeyCodes();
    const char* KeyName(int code) const;
    int KeyCodeOf(const char* name) const;
    // A code outside 0..265 has no names and is offered nowhere.
    const KeyCodeInfo& Code(int code) const;

private:
    int LoadRecords(RecordReader& reader);

    KeyCodeInfo Codes[KeyCodeCount];
    ReadReport LastLoad;
};

std::string HexKeyName(int code);
