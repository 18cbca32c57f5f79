#pragma once
#include "engine/core/key_code_table.h"
#include "engine/core/last_file_read.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RecordReader;
class RecordWriter;

// A row position that was never set (a row added in the dialog, or reset).
constexpr int32_t PosUnset = -10000;

// Which screen orientation a row serves.
constexpr int32_t OrientBoth = 0;
constexpr int32_t OrientLandscape = 1;
constexpr int32_t OrientPortrait = 2;

// Flag bits of each setting's Config word; other bits are kept as read.
constexpr uint32_t CfgShowPanel = 0x01;
constexpr uint32_t CfgKeyTrans = 0x02;
constexpr uint32_t CfgFixPos = 0x04;
constexpr uint32_t CfgSharePos = 0x08;

// ClearType refresh modes.
constexpr int32_t CtNone = 0;
constexpr int32_t CtStandard = 1;
constexpr int32_t CtReverse = 2;

struct SettingsPoint {
    int32_t X = 0, Y = 0;
};

// One row of the panel table: which panel file to show for which application.
struct PanelEntry {
    int32_t X = PosUnset, Y = PosUnset;
    int32_t Orientation = OrientBoth;
    std::string Application;  // executable name without folder; empty serves any application
    std::string PanelFile;    // relative to the panel folder
};

// What the key hook accepts: events whose flag word ANDed with Mask equals Value.
struct KeyDevFilter {
    uint32_t Mask;
    uint32_t Value;
};

// The two settings files, in the program's folder.
constexpr const char* ConfFileName = "qbdconf.ini";
constexpr const char* ToolFileName = "qbd.ini";

// The resident tool's settings: qbdconf.ini (panel table, tablet keys, key
// device filter, ClearType, click sound) and qbd.ini (settings' flags, opacity,
// shared positions), held together in memory.
class ToolSettings {
public:
    int ReadConfFile(const char* fileName);
    int ReadToolFile(const char* fileName);
    // The same from a file's bytes held in memory.
    int ReadConfText(const char* text, size_t size);
    int ReadToolText(const char* text, size_t size);
    // What the last read of each file passed over.
    const ReadReport& ConfReadReport() const { return ConfRead.Report(); }
    const ReadReport& ToolReadReport() const { return ToolRead.Report(); }
    // Both leave the old file in place and give -1 when it cannot be fully
    // written. The first save over a file whose last read passed over lines
    // first keeps it as <name>.bak, and fails when it cannot.
    int WriteConfFile(const char* fileName) const;
    int WriteToolFile(const char* fileName) const;
    // What the two writers store, as text in memory.
    std::string ConfText() const;
    std::string ToolText() const;

    int AddEntry(const char* application, const char* panel, int32_t orientation, int32_t x, int32_t y);
    // Replaces a row's names and orientation but keeps its position; any other
    // index appends a new row.
    int StoreEntry(int index, const char* application, const char* panel, int32_t orientation, int32_t x,
                   int32_t y);
    int RemoveEntry(int index);
    int MoveEntryUp(int index);
    int MoveEntryDown(int index);
    void ClearEntries();
    // An empty or missing text sets no sound.
    void SetClickSound(const char* text);

    // 0 and 0 while the filter is off.
    KeyDevFilter KeyDeviceFilter() const;

    SettingsPoint SharedPos[2];  // 0 landscape, 1 portrait
    std::vector<PanelEntry> Entries;
    std::string ClickSound;  // empty: none
    uint32_t Config[2] = {CfgShowPanel | CfgKeyTrans, 0};
    int32_t TabletKeys[TabletKeyCount] = {};
    int32_t Alpha = 255;
    int32_t ClearTypeMode = CtNone;
    int32_t ClearTypeRegistry = 1;
    int32_t KeyDevEnable = 0;
    int32_t KeyDevOnOff = 1;
    int32_t KeyDevBit = 0;
    int32_t ActiveSetting = 0;  // never saved: every run starts in setting 1

private:
    // False when the record is passed over, with why.
    using RecordHandler = bool (ToolSettings::*)(const char* key, const char* const* values, int count,
                                                 SkipReason* why);
    void ClearConf();
    // -1 when the reader could not be opened (opened is OpenFile's or OpenText's
    // result). What was read is noted in file: path is the file's, nullptr for a text.
    int ReadRecords(RecordReader& reader, int opened, RecordHandler apply, const char* path, LastFileRead& file);
    RecordWriter ConfRecords() const;
    RecordWriter ToolRecords() const;
    bool ApplyConfRecord(const char* key, const char* const* values, int count, SkipReason* why);
    bool ApplyToolRecord(const char* key, const char* const* values, int count, SkipReason* why);
    bool IsEntryIndex(int index) const;

    // A save changes only what is known of the file, so a const save may update it.
    mutable LastFileRead ConfRead;
    mutable LastFileRead ToolRead;
};
