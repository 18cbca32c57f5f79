/*
 * Fills a fixed table of key names from records and searches it by code or by name. Both loads go
 * through LoadRecords once the reader has its input open; it clears the table, takes the records
 * and then adds the hex names. When the input cannot be opened, the load returns -1 and the
 * earlier entries stay, but the report is replaced either way.
 */
#include "engine/core/key_code_table.h"

#include "engine/core/cp932_text.h"
#include "engine/core/record_reader.h"


// "0x%02x", written out by hand.
std::string HexKeyName(int code)
{
    static const char Digits[] = "0123456789abcdef";
    unsigned value = static_cast<unsigned>(code);
    // At least two digits, so 5 gives 0x05, and more as needed: 256 gives 0x100. The limit of
    // eight fits the buffer and keeps the shift below 32 bits.
    int digits = 2;
    while (digits < 8 && (value >> (4 * digits)) != 0) ++digits;
    char name[2 + 8] = {'0', 'x'};
    // The highest digit comes first: for 0x1a the shifts are 4 and then 0.
    for (int i = 0; i < digits; ++i) name[2 + i] = Digits[(value >> (4 * (digits - 1 - i))) & 15u];
    return std::string(name, static_cast<size_t>(2 + digits));
}

void KeyCodeTable::ClearKeyCodes()
{
    for (KeyCodeInfo& info : Codes) {
        info.Flags = 0;
        info.Names.clear();
    }
}

int KeyCodeTable::LoadKeyCodes(const char* path)
{
    RecordReader reader;
    int loaded = reader.OpenFile(path) == 0 ? LoadRecords(reader) : -1;
    LastLoad = reader.LastReport();
    return loaded;
}

int KeyCodeTable::LoadKeyCodesText(const char* text, size_t size)
{
    RecordReader reader;
    int loaded = reader.OpenText(text, size) == 0 ? LoadRecords(reader) : -1;
    LastLoad = reader.LastReport();
    return loaded;
}

int KeyCodeTable::LoadRecords(RecordReader& reader)
{
    ClearKeyCodes();
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    int count;
    bool seen[KeyCodeCount] = {};
    while ((count = reader.NextRecord(&key, values)) > 0) {
        int32_t code = ReadNumber(key);
        if (code < 0 || code >= KeyCodeCount) {
            reader.SkipRecord(SkipReason::NumberOutOfRange);
            continue;
        }
        // The first record of a code wins, even one that gives no names.
        if (seen[code]) {
            reader.SkipRecord(SkipReason::RepeatedKey);
            continue;
        }
        seen[code] = true;
        KeyCodeInfo& info = Codes[code];
        info.Flags = ReadNumber(values[0]);
        // The first value holds the flags, so the names start at the second; a record with one
        // value leaves the list empty here.
        info.Names.assign(values + 1, values + count);
    }
    static const std::vector<std::string> hexNames = [] {
        std::vector<std::string> names;
        for (int code = 0; code < KeyCodeCount; ++code) names.push_back(HexKeyName(code));
        return names;
    }();
    // Added after the records, so that a name from the file stays in front as the display name and
    // a code without one shows its hex name.
    for (int code = 0; code < KeyCodeCount; ++code) Codes[code].Names.push_back(hexNames[static_cast<size_t>(code)]);
    return 0;
}

const KeyCodeTable::KeyCodeInfo& KeyCodeTable::Code(int code) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const KeyCodeInfo none;
    return code >= 0 && code < KeyCodeCount ? Codes[code] : none;
}

const char* KeyCodeTable::KeyName(int code) const
{
    if (code < 0 || code >= KeyCodeCount || Codes[code].Names.empty()) return "";
    return Codes[code].Names.front().c_str();
}

int KeyCodeTable::KeyCodeOf(const char* name) const
{
    if (name == nullptr) return -1;
    // When several codes share a name, the lowest code is returned.
    for (int code = 0; code < KeyCodeCount; ++code) {
        for (const std::string& candidate : Codes[code].Names) {
            if (EqualsNoCase(candidate.c_str(), name)) return code;
        }
    }
    return -1;
}
