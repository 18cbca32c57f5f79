#include "engine/core/panel.h"

#include "engine/core/cp932_text.h"
#include "engine/core/record_reader.h"
#include "engine/core/text_file_writer.h"

#include <cstdio>
#include <cstring>

namespace {

struct ColourRecord {
    const char* Name;
    uint32_t Panel::*Field;
};

// Colour records with alpha, in the order they are written.
const ColourRecord ColourRecords[] = {
    {"fontcol", &Panel::FontColor},   {"frmcol", &Panel::FrameColor},
    {"btncoln", &Panel::BtnColNormal}, {"btncolo", &Panel::BtnColOver},
    {"btncolp", &Panel::BtnColPush},  {"btncolt", &Panel::BtnColToggle},
};

unsigned Component(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

uint32_t Argb(const char* const* values, uint32_t alpha)
{
    auto byte = [](const char* text) { return static_cast<uint32_t>(ReadNumber(text)) & 0xFF; };
    return (alpha << 24) | (byte(values[0]) << 16) | (byte(values[1]) << 8) | byte(values[2]);
}

uint8_t LowByte(const char* text) { return static_cast<uint8_t>(ReadNumber(text) & 0xFF); }

int FormatButton(char* line, size_t size, const PanelButton& b, const char* caption)
{
    return std::snprintf(line, size, "btn=%d,%d,%d,%d,\"%s\",%u,%d,%u,%d,%d,%d,%d", b.X, b.Y, b.Width, b.Height, caption,
                         b.Kind, b.KeyCode, b.MenuId, b.TexX, b.TexY, b.TexWidth, b.TexHeight);
}

// A hand-written panel file may hold a caption longer than the editor lets
// the user type; it is cut only as far as the line needs.
void FormatButtonLine(char (&line)[TextFileWriter::MaxLineBytes], const PanelButton& b)
{
    std::string caption = QuotableText(b.Caption.c_str(), sizeof line - 1);
    size_t length = static_cast<size_t>(FormatButton(line, sizeof line, b, caption.c_str()));
    if (length < sizeof line) return;
    size_t room = sizeof line - 1 - (length - caption.size());
    FormatButton(line, sizeof line, b, TruncateCp932(caption.c_str(), room).c_str());
}

} // namespace

int Panel::SavePanel(const char* path) const
{
    TextFileWriter file;
    WriteRecords(file);
    return file.Commit(path, &LastRead);
}

std::string Panel::PanelText() const
{
    TextFileWriter file;
    WriteRecords(file);
    return file.Text();
}

void Panel::WriteRecords(TextFileWriter& file) const
{
    file.WriteLine("pos=%d,%d", X, Y);
    file.WriteLine("fixpos=%d", FixPos);
    file.WriteLine("size=%d,%d", Width, Height);
    file.WriteLine("bkcolor=%u,%u,%u", Component(BkColor, 16), Component(BkColor, 8), Component(BkColor, 0));
    file.WriteLine("texture=\"%s\"", QuotableText(FileNamePart(TexturePath.c_str()), MaxPathChars).c_str());
    const LogFontA& f = FontFace;
    std::string face(f.lfFaceName, strnlen(f.lfFaceName, sizeof f.lfFaceName));
    file.WriteLine("font=\"%s\",%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,0",
                   QuotableText(face.c_str(), FaceNameBytes - 1).c_str(), f.lfHeight, f.lfWidth,
                   f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline, f.lfStrikeOut,
                   f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily);
    for (const ColourRecord& record : ColourRecords) {
        uint32_t colour = this->*record.Field;
        file.WriteLine("%s=%u,%u,%u,%u", record.Name, Component(colour, 16), Component(colour, 8),
                       Component(colour, 0), Component(colour, 24));
        if (record.Field == &Panel::FontColor) file.WriteLine("fontaa=%d", FontAA);
    }
    char line[TextFileWriter::MaxLineBytes];
    for (const PanelButton& b : Buttons) {
        FormatButtonLine(line, b);
        file.WriteLine("%s", line);
    }
    for (const KeyTransEntry& k : KeyList) file.WriteLine("key=%d,%d,%d", k.Input, k.Output, k.Flags);
}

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
        SetTexture(*v[0] == '\0' ? nullptr : (folder + v[0]).c_str());
    } else if (is("font", 14)) {
        SetFaceName(v[0]);
        LogFontA& f = FontFace;
        f.lfHeight = ReadNumber(v[1]);
        f.lfWidth = ReadNumber(v[2]);
        f.lfEscapement = ReadNumber(v[3]);
        f.lfOrientation = ReadNumber(v[4]);
        f.lfWeight = ReadNumber(v[5]);
        f.lfItalic = LowByte(v[6]);
        f.lfUnderline = LowByte(v[7]);
        f.lfStrikeOut = LowByte(v[8]);
        f.lfCharSet = LowByte(v[9]);
        f.lfOutPrecision = LowByte(v[10]);
        f.lfClipPrecision = LowByte(v[11]);
        f.lfQuality = LowByte(v[12]);
        f.lfPitchAndFamily = LowByte(v[13]);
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
    ClearPanel();
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    int count;
    SkipReason why;
    while ((count = reader.NextRecord(&key, values)) > 0) {
        if (!ApplyRecord(key, values, count, folder, &why)) reader.SkipRecord(why);
    }
    return 0;
}
