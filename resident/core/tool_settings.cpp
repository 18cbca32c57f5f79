#include "resident/core/tool_settings.h"

#include "engine/core/cp932_text.h"
#include "engine/core/record_reader.h"
#include "engine/core/text_file_writer.h"

#include <cstring>
#include <utility>

namespace {

constexpr size_t LineLimit = TextFileWriter::MaxLineBytes - 1;
// The longest panel line without its two names: every number at its widest.
constexpr size_t PanelLineFixedBytes = sizeof "panel=\"\",\"\"" - 1 + 3 * (sizeof ",-2147483648" - 1);
// Each name gets half of what is left, so the whole line always fits.
constexpr size_t MaxEntryTextBytes = (LineLimit - PanelLineFixedBytes) / 2;
constexpr size_t MaxClickTextBytes = LineLimit - (sizeof "click=\"\"" - 1);

std::string TextOf(const char* text) { return text != nullptr ? text : ""; }

} // namespace

int ToolSettings::ReadConfFile(const char* fileName)
{
    ClearConf();
    RecordReader reader;
    return ReadRecords(reader, reader.OpenFile(fileName), &ToolSettings::ApplyConfRecord, fileName, ConfRead);
}

int ToolSettings::ReadConfText(const char* text, size_t size)
{
    ClearConf();
    RecordReader reader;
    return ReadRecords(reader, reader.OpenText(text, size), &ToolSettings::ApplyConfRecord, nullptr, ConfRead);
}

int ToolSettings::ReadToolFile(const char* fileName)
{
    RecordReader reader;
    return ReadRecords(reader, reader.OpenFile(fileName), &ToolSettings::ApplyToolRecord, fileName, ToolRead);
}

int ToolSettings::ReadToolText(const char* text, size_t size)
{
    RecordReader reader;
    return ReadRecords(reader, reader.OpenText(text, size), &ToolSettings::ApplyToolRecord, nullptr, ToolRead);
}

int ToolSettings::ReadRecords(RecordReader& reader, int opened, RecordHandler apply, const char* path,
                              LastFileRead& file)
{
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    int count;
    SkipReason why;
    while (opened == 0 && (count = reader.NextRecord(&key, values)) > 0) {
        if (!(this->*apply)(key, values, count, &why)) reader.SkipRecord(why);
    }
    file.Take(path, reader.LastReport());
    return opened == 0 ? 0 : -1;
}

bool ToolSettings::ApplyConfRecord(const char* key, const char* const* v, int count, SkipReason* why)
{
    RecordMatch record(key, count);
    if (record.Is("tabkey", 2)) {
        int32_t index = ReadNumber(v[0]);
        if (index < 0 || index >= TabletKeyCount) {
            *why = SkipReason::NumberOutOfRange;
            return false;
        }
        TabletKeys[index] = ReadNumber(v[1]);
    } else if (record.Is("panel", 5)) {
        AddEntry(v[0], v[1], ReadNumber(v[2]), ReadNumber(v[3]), ReadNumber(v[4]));
    } else if (record.Is("click", 1)) {
        SetClickSound(v[0]);
    } else if (record.Is("cleartype", 2)) {
        int32_t mode = ReadNumber(v[0]);
        ClearTypeMode = (mode >= CtNone && mode <= CtReverse) ? mode : CtNone;
        ClearTypeRegistry = ReadNumber(v[1]);
    } else if (record.Is("keydev", 3)) {
        KeyDevEnable = ReadNumber(v[0]);
        KeyDevBit = ReadNumber(v[1]);
        KeyDevOnOff = ReadNumber(v[2]);
    } else {
        *why = record.Miss();
        return false;
    }
    return true;
}

bool ToolSettings::ApplyToolRecord(const char* key, const char* const* v, int count, SkipReason* why)
{
    RecordMatch record(key, count);
    if (record.Is("sharepos1", 2)) {
        SharedPos[0] = SettingsPoint{ReadNumber(v[0]), ReadNumber(v[1])};
    } else if (record.Is("sharepos2", 2)) {
        SharedPos[1] = SettingsPoint{ReadNumber(v[0]), ReadNumber(v[1])};
    } else if (record.Is("alpha", 1)) {
        Alpha = ReadNumber(v[0]);
    } else if (record.Is("config", 2)) {
        int32_t index = ReadNumber(v[0]);
        if (index != 0 && index != 1) {
            *why = SkipReason::NumberOutOfRange;
            return false;
        }
        Config[index] = static_cast<uint32_t>(ReadNumber(v[1]));
    } else {
        *why = record.Miss();
        return false;
    }
    return true;
}

int ToolSettings::WriteConfFile(const char* fileName) const
{
    TextFileWriter file;
    WriteConf(file);
    return file.Commit(fileName, &ConfRead);
}

std::string ToolSettings::ConfText() const
{
    TextFileWriter file;
    WriteConf(file);
    return file.Text();
}

int ToolSettings::WriteToolFile(const char* fileName) const
{
    TextFileWriter file;
    WriteTool(file);
    return file.Commit(fileName, &ToolRead);
}

std::string ToolSettings::ToolText() const
{
    TextFileWriter file;
    WriteTool(file);
    return file.Text();
}

void ToolSettings::WriteConf(TextFileWriter& file) const
{
    if (!ClickSound.empty()) {
        // Unquoted as the file has always had it, unless a comma would cut the path short.
        std::string path = QuotableText(ClickSound.c_str(), MaxClickTextBytes);
        const char* quote = std::strchr(path.c_str(), ',') != nullptr ? "\"" : "";
        file.WriteLine("click=%s%s%s", quote, path.c_str(), quote);
    }
    file.WriteLine("cleartype=%d,%d", ClearTypeMode, ClearTypeRegistry);
    file.WriteLine("keydev=%d,%d,%d", KeyDevEnable, KeyDevBit, KeyDevOnOff);
    for (int i = 0; i < TabletKeyCount; ++i) file.WriteLine("tabkey=%d,%d", i, TabletKeys[i]);
    for (const PanelEntry& e : Entries) {
        file.WriteLine("panel=\"%s\",\"%s\",%d,%d,%d", QuotableText(e.Application.c_str(), MaxEntryTextBytes).c_str(),
                       QuotableText(e.PanelFile.c_str(), MaxEntryTextBytes).c_str(), e.Orientation, e.X, e.Y);
    }
}

void ToolSettings::WriteTool(TextFileWriter& file) const
{
    file.WriteLine("sharepos1=%d,%d", SharedPos[0].X, SharedPos[0].Y);
    file.WriteLine("sharepos2=%d,%d", SharedPos[1].X, SharedPos[1].Y);
    file.WriteLine("alpha=%d", Alpha);
    for (int i = 0; i < 2; ++i) file.WriteLine("config=%d,%d", i, static_cast<int32_t>(Config[i]));
}

int ToolSettings::AddEntry(const char* application, const char* panel, int32_t orientation, int32_t x, int32_t y)
{
    Entries.push_back(PanelEntry{x, y, orientation, TextOf(application), TextOf(panel)});
    return static_cast<int>(Entries.size()) - 1;
}

int ToolSettings::StoreEntry(int index, const char* application, const char* panel, int32_t orientation, int32_t x,
                             int32_t y)
{
    if (!IsEntryIndex(index)) return AddEntry(application, panel, orientation, x, y);
    PanelEntry& entry = Entries[static_cast<size_t>(index)];
    entry.Application = TextOf(application);
    entry.PanelFile = TextOf(panel);
    entry.Orientation = orientation;
    return 0;
}

int ToolSettings::RemoveEntry(int index)
{
    if (!IsEntryIndex(index)) return -1;
    Entries.erase(Entries.begin() + index);
    return 0;
}

int ToolSettings::MoveEntryUp(int index)
{
    if (index < 1 || !IsEntryIndex(index)) return -1;
    std::swap(Entries[static_cast<size_t>(index) - 1], Entries[static_cast<size_t>(index)]);
    return 0;
}

int ToolSettings::MoveEntryDown(int index)
{
    if (!IsEntryIndex(index) || !IsEntryIndex(index + 1)) return -1;
    return MoveEntryUp(index + 1);
}

void ToolSettings::ClearEntries() { Entries.clear(); }

// Even an unreadable qbdconf.ini empties the table and the tablet keys.
void ToolSettings::ClearConf()
{
    ClearEntries();
    for (int32_t& key : TabletKeys) key = 0;
}

void ToolSettings::SetClickSound(const char* text) { ClickSound = TextOf(text); }

KeyDevFilter ToolSettings::KeyDeviceFilter() const
{
    if (KeyDevEnable == 0) return KeyDevFilter{0, 0};
    // Unsigned arithmetic wraps without overflow, and since 32 divides 2^32 the
    // low five bits are the mathematical modulo 32, negative bit numbers included.
    uint32_t shift = (static_cast<uint32_t>(KeyDevBit) + 4u) & 31u;
    uint32_t mask = 1u << shift;
    return KeyDevFilter{mask, KeyDevOnOff != 0 ? mask : 0u};
}

bool ToolSettings::IsEntryIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < Entries.size(); }
