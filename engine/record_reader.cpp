/*
 * OpenFile loads the whole file into memory, and each NextRecord call scans on from Cursor until
 * it has filled Line with one record. LineBuilder splits that record into zero-terminated tokens,
 * the key first and then the values. The pointers handed out lead into Line, so they hold only
 * until the next NextRecord call, which writes over it. ReadNumber then turns a value's text into
 * an integer.
 */
#include "record_reader.h"

#include <cstdio>
#include <cstdlib>

RecordReader::~RecordReader() { ReleaseText(); }

void RecordReader::ReleaseText()
{
    std::free(Text);
    Text = nullptr;
    TextSize = 0;
    Cursor = 0;
}

static long FileSizeOf(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    // Measuring moved the position to the end; the caller's fread needs it back at the start. A
    // failed ftell passes through as -1, which the caller turns away together with empty files.
    if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

int RecordReader::OpenFile(const char* path)
{
    // The old text goes first, so after a failed open NextRecord returns -1 instead of going on
    // with the previous file.
    ReleaseText();
    if (path == nullptr) return -1;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return -1;
    long size = FileSizeOf(file);
    if (size <= 0 || size > MaxFileBytes) {
        std::fclose(file);
        return -1;
    }
    char* text = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (text == nullptr) {
        std::fclose(file);
        return -1;
    }
    size_t got = std::fread(text, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    if (got != static_cast<size_t>(size)) {
        std::free(text);
        return -1;
    }
    text[size] = '\0';
    Text = text;
    TextSize = size;
    Cursor = 0;
    return 0;
}

namespace {

// Collects one record into the line buffer. A record that would not fit is
// marked overflowed and later dropped whole; values past the last slot are
// read over and ignored.
struct LineBuilder {
    char* Buffer;
    const char** Key;
    const char** Values;
    int Length = 0;
    int ValueCount = 0;
    bool Overflowed = false;

    // The count is raised before a value's bytes arrive, so the limit is inclusive: the key (0)
    // and values 1 to 20 are stored, value 21 is not.
    bool StoringValue() const { return ValueCount <= RecordReader::MaxRecordValues; }

    void Append(char byte)
    {
        if (Overflowed || !StoringValue()) return;
        // Keep one byte free for the terminator of the current token.
        if (Length >= RecordReader::MaxLineBytes - 1) {
            Overflowed = true;
            return;
        }
        Buffer[Length++] = byte;
    }

    void EndToken()
    {
        if (Overflowed || !StoringValue()) return;
        // Append stops at 1023, but a terminator may bring Length to 1024. An empty value after
        // that has no byte left for its own terminator, and the record overflows.
        if (Length >= RecordReader::MaxLineBytes) {
            Overflowed = true;
            return;
        }
        Buffer[Length++] = '\0';
    }

    void StartValue()
    {
        ++ValueCount;
        if (Overflowed || !StoringValue()) return;
        // This may point just past the buffer when it is exactly full; EndToken then marks the
        // record overflowed, so the pointer is never handed out.
        Values[ValueCount - 1] = Buffer + Length;
    }

    void Reset()
    {
        Length = 0;
        ValueCount = 0;
        Overflowed = false;
    }
};

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

} // namespace

int RecordReader::NextRecord(const char** key, const char* values[MaxRecordValues])
{
    if (Text == nullptr) return -1;
    LineBuilder line{Line, key, values};
    *key = Line;
    bool quoting = false;
    bool inComment = false;
    // Cursor normally rests just after a line end, so the byte before it tells whether a "#" here
    // opens a comment.
    bool atLineStart = Cursor == 0 || IsLineEnd(Text[Cursor - 1]);
    long pos = Cursor;
    for (; pos < TextSize; ++pos) {
        char byte = Text[pos];
        if (inComment) {
            if (IsLineEnd(byte)) {
                inComment = false;
                atLineStart = true;
            }
            continue;
        }
        // Only a "#" in the first column counts; anywhere else it is an ordinary byte of the key
        // or value.
        if (atLineStart && byte == '#') {
            inComment = true;
            atLineStart = false;
            continue;
        }
        atLineStart = false;
        if (IsLineEnd(byte)) {
            if (quoting) return -2;
            atLineStart = true;
            // A ValueCount of 0 means no equals sign was seen, as on the empty line between CR and
            // LF, which is passed over this way.
            if (line.ValueCount > 0 && !line.Overflowed) {
                line.EndToken();
                Cursor = pos + 1;
                // Values past the last slot were counted too, so a record with 23 values reports
                // 20.
                return line.ValueCount < MaxRecordValues ? line.ValueCount : MaxRecordValues;
            }
            // No equals sign, or a record too long for the line buffer.
            line.Reset();
            continue;
        }
        if (line.ValueCount == 0) {
            // Only the first equals sign ends the key; later ones belong to the values. "a="
            // therefore gives one empty value.
            if (byte == '=') {
                line.EndToken();
                line.StartValue();
            } else {
                line.Append(byte);
            }
        } else if (byte == '"') {
            // The quotes themselves are not stored: a="x,y",z gives the two values x,y and z.
            quoting = !quoting;
        } else if (byte == ',' && !quoting) {
            line.EndToken();
            line.StartValue();
        } else {
            line.Append(byte);
        }
    }
    // An unfinished last line does not count.
    Cursor = TextSize;
    return 0;
}

int32_t ReadNumber(const char* text)
{
    if (text == nullptr) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Unsigned arithmetic wraps without undefined behaviour, and an unsigned
    // value written with %u (kind words, menu ids) reads back to the same bits.
    uint32_t value = 0;
    // Reading stops at the first byte that is not a digit, so "12px" gives 12.
    for (; *p >= '0' && *p <= '9'; ++p) value = value * 10u + static_cast<uint32_t>(*p - '0');
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}
