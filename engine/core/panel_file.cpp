/*
 * Turns a panel into named text records and back. Saving and PanelText both go through Records(),
 * which builds the records from the fields; loading opens a RecordReader, and LoadRecords empties
 * the panel's lists and passes each record to ApplyRecord, which fills the fields through the same
 * member tables that saving walks. Both loads leave their report in LastRead, which SavePanel
 * hands to the writer. Buttons, keys and texture are cleared before a load, but any other field
 * whose record is absent keeps its earlier value.
 */
#include "engine/core/panel.h"

#include "engine/core/cp932_text.h"
#include "engine/core/record_reader.h"
#include "engine/core/record_writer.h"

#include <cstring>

namespace {

struct ColourRecord {
    const char* Name;
    // A pointer to member, so one table serves both the const panel being saved and the panel
    // being filled.
    uint32_t Panel::*Field;
};

// Colour records with alpha, in the order they are written.
const ColourRecord ColourRecords[] = {
    {"fontcol", &Panel::FontColor},   {"frmcol", &Panel::FrameColor},
    {"btncoln", &Panel::BtnColNormal}, {"btncolo", &Panel::BtnColOver},
    {"btncolp", &Panel::BtnColPush},  {"btncolt", &Panel::BtnColToggle},
};

unsigned Component(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// Packs red, green and blue from the first three values under the given alpha. Each is cut to its
// low byte so that it cannot spill into its neighbour: 300 becomes 44.
uint32_t Argb(const char* const* values, uint32_t alpha)
{
    auto byte = [](const char* text) { return static_cast<uint32_t>(ReadNumber(text)) & 0xFF; };
    return (alpha << 24) | (byte(values[0]) << 16) | (byte(values[1]) << 8) | byte(values[2]);
}

uint8_t LowByte(const char* text) { return static_cast<uint8_t>(ReadNumber(text) & 0xFF); }

// The font record's values after the face name, in their order: the sizes and
// weight, then the byte fields.
int32_t LogFontA::* const FontNumbers[] = {&LogFontA::lfHeight, &LogFontA::lfWidth, &LogFontA::lfEscapement,
                                           &LogFontA::lfOrientation, &LogFontA::lfWeight};
uint8_t LogFontA::* const FontBytes[] = {&LogFontA::lfItalic,       &LogFontA::lfUnderline,
                                         &LogFontA::lfStrikeOut,    &LogFontA::lfCharSet,
                                         &LogFontA::lfOutPrecision, &LogFontA::lfClipPrecision,
                                         &LogFontA::lfQuality,      &LogFontA::lfPitchAndFamily};

} // namespace

int Panel::SavePanel(const char* path) const { return Records().Commit(path, &LastRead); }

std::string Panel::PanelText() const { return Records().FileText(); }

RecordWriter Panel::Records() const
{
    RecordWriter records;
    records.Begin("pos").Number(X).Number(Y).End();
    records.Begin("fixpos").Number(FixPos).End();
    records.Begin("size").Number(Width).Number(Height).End();
    records.Begin("bkcolor").Unsigned(Component(BkColor, 16)).Unsigned(Component(BkColor, 8));
    records.Unsigned(Component(BkColor, 0)).End();
    // Only the file name is stored; loading puts a folder in front of it again.
    records.Begin("texture").Text(FileNamePart(TexturePath.c_str()), MaxPathChars).End();
    const LogFontA& f = FontFace;
    // The length is bounded by the array, so a face name that fills it without a terminator is not
    // read past its end.
    std::string face(f.lfFaceName, strnlen(f.lfFaceName, sizeof f.lfFaceName));
    records.Begin("font").Text(face.c_str(), FaceNameBytes - 1);
    for (int32_t LogFontA::*field : FontNumbers) records.Number(f.*field);
    for (uint8_t LogFontA::*field : FontBytes) records.Number(f.*field);
    // This is the fifteenth value: the face name, five numbers and eight bytes make fourteen,
    // which is all ApplyRecord asks for and reads.
    records.Number(0).End();
    for (const ColourRecord& record : ColourRecords) {
        uint32_t colour = this->*record.Field;
        // Written as red, green, blue, alpha, although alpha is the top byte of the field:
        // 0xFFE0E0FF gives 224, 224, 255, 255.
        records.Begin(record.Name).Unsigned(Component(colour, 16)).Unsigned(Component(colour, 8));
        records.Unsigned(Component(colour, 0)).Unsigned(Component(colour, 24)).End();
        if (record.Field == &Panel::FontColor) records.Begin("fontaa").Number(FontAA).End();
    }
    // A hand-written panel file may hold a caption longer than the editor lets
    // the user type; the writer cuts it only as far as the line needs.
    for (const PanelButton& b : Buttons) {
        records.Begin("btn").Number(b.X).Number(b.Y).Number(b.Width).Number(b.Height);
        records.Text(b.Caption.c_str(), RecordWriter::LineLimit).Unsigned(b.Kind).Number(b.KeyCode);
        records.Unsigned(b.MenuId).Number(b.TexX).Number(b.TexY).Number(b.TexWidth).Number(b.TexHeight).End();
    }
    for (const KeyTransEntry& k : KeyList) records.Begin("key").Number(k.Input).Number(k.Output).Number(k.Flags).End();
    return records;
}

// Applies one record, or returns false with the reason in why, which is left unset on success. A
// known key with too few values matches no branch either and ends at match.Miss().
bool Panel::ApplyRecord(const char* key, const char* const* v, int count, const std::string& folder, SkipReason* why)
{
    RecordMatch match(key, count);
    auto is = [&match](const char* name, int needed) { return match.Is(name, needed); };
    if (is("pos", 2)) {
        X = ReadNumber(v[0]);
        Y = ReadNumber(v[1]);
    } else if (is("fixpos", 1)) {
        FixPos = ReadNumber(v[0]);
    } else if (is("size", 2)) {
        Width = ReadNumber(v[0]);
        Height = ReadNumber(v[1]);
    } else if (is("bkcolor", 3)) {
        BkColor = Argb(v, 0xFF);
    } else if (is("texture", 1)) {
        // folder is joined as it stands, so it must end with its own separator. An empty value
        // removes the texture.
        SetTexture(*v[0] == '\0' ? nullptr : (folder + v[0]).c_str());
    } else if (is("font", 14)) {
        SetFaceName(v[0]);
        LogFontA& f = FontFace;
        const char* const* value = v + 1;
        for (int32_t LogFontA::*field : FontNumbers) f.*field = ReadNumber(*value++);
        for (uint8_t LogFontA::*field : FontBytes) f.*field = LowByte(*value++);
    } else if (is("fontaa", 1)) {
        FontAA = ReadNumber(v[0]);
    } else if (is("btn", 12)) {
        PanelButton& b = Buttons[AddButton(v[4])];
        b.X = ReadNumber(v[0]);
        b.Y = ReadNumber(v[1]);
        b.Width = ReadNumber(v[2]);
        b.Height = ReadNumber(v[3]);
        b.Kind = static_cast<uint32_t>(ReadNumber(v[5]));
        b.KeyCode = ReadNumber(v[6]);
        b.MenuId = static_cast<uint32_t>(ReadNumber(v[7]));
        b.TexX = ReadNumber(v[8]);
        b.TexY = ReadNumber(v[9]);
        b.TexWidth = ReadNumber(v[10]);
        b.TexHeight = ReadNumber(v[11]);
    } else if (is("key", 3)) {
        if (AddKey(ReadNumber(v[0]), ReadNumber(v[1]), ReadNumber(v[2])) < 0) {
            *why = SkipReason::NumberOutOfRange;
            return false;
        }
    } else {
        for (const ColourRecord& record : ColourRecords) {
            if (!is(record.Name, 4)) continue;
            this->*record.Field = Argb(v, static_cast<uint32_t>(ReadNumber(v[3])) & 0xFF);
            return true;
        }
        *why = match.Miss();
        return false;
    }
    return true;
}

int Panel::LoadPanel(const char* path)
{
    RecordReader reader;
    // A texture lies beside its panel file.
    int loaded = reader.OpenFile(path) == 0 ? LoadRecords(reader, FolderPart(path)) : -1;
    // Taken after LoadRecords, so that the report includes the records refused there; a failed
    // open is reported as well.
    LastRead.Take(path, reader.LastReport());
    return loaded;
}

int Panel::LoadPanelText(const char* text, size_t size, const char* folder)
{
    RecordReader reader;
    int loaded = reader.OpenText(text, size) == 0 ? LoadRecords(reader, folder != nullptr ? folder : "") : -1;
    LastRead.Take(nullptr, reader.LastReport());
    return loaded;
}

int Panel::LoadRecords(RecordReader& reader, const std::string& folder)
{
    // Reached only once the text has opened, so a failed open leaves the panel's contents as they
    // were. Without the clearing, loaded buttons and keys would be appended to the old ones.
    ClearPanel();
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    int count;
    SkipReason why;
    while ((count = reader.NextRecord(&key, values)) > 0) {
        // The values point into the reader's line buffer, which the next NextRecord overwrites, so
        // ApplyRecord has to copy whatever it keeps.
        if (!ApplyRecord(key, values, count, folder, &why)) reader.SkipRecord(why);
    }
    return 0;
}
