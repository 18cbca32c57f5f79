/*
 * Reads and writes the tool's two settings files as keyed records and edits the panel table in
 * memory. Files and texts are both read through ReadRecords, which passes each record to the
 * handler for that kind of file and keeps the reader's report; a later write of the same kind
 * hands that report to Commit. ConfRecords and ToolRecords build the output for both the file and
 * the text form, so a new setting needs a change in the handler and in the matching builder.
 */
#include "resident/core/tool_settings.h"

#include "engine/core/cp932_text.h"
#include "engine/core/record_reader.h"
#include "engine/core/record_writer.h"

#include <utility>

namespace {

// The longest panel line without its two names: every number at its widest.
constexpr size_t PanelLineFixedBytes = sizeof "panel=\"\",\"\"" - 1 + 3 * (sizeof ",-2147483648" - 1);
// Each name gets half of what is left, so the whole line always fits.
constexpr size_t MaxEntryTextBytes = (RecordWriter::LineLimit - PanelLineFixedBytes) / 2;
// sizeof counts the literal's terminating zero, hence the - 1: key, equals sign and quotes take 8
// bytes of the line.
constexpr size_t MaxClickTextBytes = RecordWriter::LineLimit - (sizeof "click=\"\"" - 1);

// A std::string must not be built from a null pointer, so null becomes the empty text.
std::string TextOf(const char* text) { return text != nullptr ? text : ""; }

} // namespace

int ToolSettings::ReadConfFile(const char* fileName)
{
    // Panel records are appended as they are read, so without this a second read would list the
    // rows twice.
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
    // Nothing is cleared here: a setting without a record in the file keeps the value it has.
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
    // The test of opened comes first, so no record is requested from a reader that failed to open.
    while (opened == 0 && (count = reader.NextRecord(&key, values)) > 0) {
        // A refused record does not end the reading. The handler sets why before it returns false,
        // and the reader is told the reason.
        if (!(this->*apply)(key, values, count, &why)) reader.SkipRecord(why);
    }
    // Taken after a failed open as well, so the report kept is that of the latest attempt.
    file.Take(path, reader.LastReport());
    // Skipped records do not count as failure; only a failed open gives -1.
    return opened == 0 ? 0 : -1;
}

bool ToolSettings::ApplyConfRecord(const char* key, const char* const* v, int count, SkipReason* why)
{
    RecordMatch record(key, count);
    if (record.Is("tabkey", 2)) {
        int32_t index = ReadNumber(v[0]);
        // The index comes from the file and is used on an array, so it is checked before the
        // write.
        if (index < 0 || index >= TabletKeyCount) {
            *why = SkipReason::NumberOutOfRange;
            return false;
        }
        TabletKeys[index] = ReadNumber(v[1]);
    } else if (record.Is("panel", 5)) {
        // Rows keep the order of the file, and that order matters: the panel selection takes the
        // first row that fits.
        AddEntry(v[0], v[1], ReadNumber(v[2]), ReadNumber(v[3]), ReadNumber(v[4]));
    } else if (record.Is("click", 1)) {
        SetClickSound(v[0]);
    } else if (record.Is("cleartype", 2)) {
        int32_t mode = ReadNumber(v[0]);
        // An unknown mode becomes CtNone instead of refusing the record, so the second value is
        // still read.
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
        // Slot 0 serves a screen at least as wide as it is high, slot 1 a taller one, matching
        // PanelSelection::OrientationIndex.
        SharedPos[0] = SettingsPoint{ReadNumber(v[0]), ReadNumber(v[1])};
    } else if (record.Is("sharepos2", 2)) {
        SharedPos[1] = SettingsPoint{ReadNumber(v[0]), ReadNumber(v[1])};
    } else if (record.Is("alpha", 1)) {
        Alpha = ReadNumber(v[0]);
    } else if (record.Is("config", 2)) {
        int32_t index = ReadNumber(v[0]);
        // Config has one set of flags for each of the two settings, so other indexes are refused
        // before the write.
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

int ToolSettings::WriteConfFile(const char* fileName) const { return ConfRecords().Commit(fileName, &ConfRead); }

std::string ToolSettings::ConfText() const { return ConfRecords().FileText(); }

int ToolSettings::WriteToolFile(const char* fileName) const { return ToolRecords().Commit(fileName, &ToolRead); }

std::string ToolSettings::ToolText() const { return ToolRecords().FileText(); }

RecordWriter ToolSettings::ConfRecords() const
{
    RecordWriter records;
    if (!ClickSound.empty()) records.Begin("click").BareText(ClickSound.c_str(), MaxClickTextBytes).End();
    records.Begin("cleartype").Number(ClearTypeMode).Number(ClearTypeRegistry).End();
    records.Begin("keydev").Number(KeyDevEnable).Number(KeyDevBit).Number(KeyDevOnOff).End();
    for (int i = 0; i < TabletKeyCount; ++i) records.Begin("tabkey").Number(i).Number(TabletKeys[i]).End();
    for (const PanelEntry& e : Entries) {
        records.Begin("panel").Text(e.Application.c_str(), MaxEntryTextBytes).Text(e.PanelFile.c_str(), MaxEntryTextBytes);
        // Continues the record begun on the line before; the order of the values must match the
        // one ApplyConfRecord reads.
        records.Number(e.Orientation).Number(e.X).Number(e.Y).End();
    }
    return records;
}

RecordWriter ToolSettings::ToolRecords() const
{
    RecordWriter records;
    records.Begin("sharepos1").Number(SharedPos[0].X).Number(SharedPos[0].Y).End();
    records.Begin("sharepos2").Number(SharedPos[1].X).Number(SharedPos[1].Y).End();
    records.Begin("alpha").Number(Alpha).End();
    // The flags are written as a signed number: 0x80000001 goes out as -2147483647, and the cast
    // in ApplyToolRecord restores the same bits.
    for (int i = 0; i < 2; ++i) records.Begin("config").Number(i).Number(static_cast<int32_t>(Config[i])).End();
    return records;
}

int ToolSettings::AddEntry(const char* application, const char* panel, int32_t orientation, int32_t x, int32_t y)
{
    Entries.push_back(PanelEntry{x, y, orientation, TextOf(application), TextOf(panel)});
    return static_cast<int>(Entries.size()) - 1;
}

int ToolSettings::StoreEntry(int index, const char* application, const char* panel, int32_t orientation, int32_t x,
                             int32_t y)
{
    // An index outside the table, such as -1, adds a row and returns its index. For an existing
    // row the result is 0, and x and y go unused.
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
    // Row 0 is in the table but has no row above it to swap with.
    if (index < 1 || !IsEntryIndex(index)) return -1;
    std::swap(Entries[static_cast<size_t>(index) - 1], Entries[static_cast<size_t>(index)]);
    return 0;
}

int ToolSettings::MoveEntryDown(int index)
{
    // The last row has none below it. Checking index first also keeps index + 1 from overflowing.
    if (!IsEntryIndex(index) || !IsEntryIndex(index + 1)) return -1;
    // Moving row 1 down is the same swap as moving row 2 up.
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
    // Bit number 0 gives shift 4 and mask 0x10; 28 wraps to shift 0 and mask 1; -5 gives shift 31
    // and mask 0x80000000.
    uint32_t mask = 1u << shift;
    // The second value is either the mask itself or 0, so it has no bit outside the mask.
    return KeyDevFilter{mask, KeyDevOnOff != 0 ? mask : 0u};
}

bool ToolSettings::IsEntryIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < Entries.size(); }
