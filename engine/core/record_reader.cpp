#include "engine/core/record_reader.h"

#include "engine/core/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

RecordReader::~RecordReader() { ReleaseText(); }

void RecordReader::ReleaseText()
{
    std::free(Owned);
    Owned = nullptr;
    Text = nullptr;
    TextSize = 0;
    Cursor = 0;
    RecordStart = 0;
    CountedTo = 0;
    CountedLineEnds = 0;
    Report = ReadReport{};
}

static long FileSizeOf(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

int RecordReader::OpenFile(const char* path)
{
    ReleaseText();
    if (path == nullptr) return -1;
    std::FILE* file = OpenFileForReading(path);
    if (file == nullptr) {
        // A file that is there but cannot be opened (locked, no access) is not read whole.
        Report.CutShort = errno != ENOENT && errno != ENOTDIR;
        return -1;
    }
    long size = FileSizeOf(file);
    char* text = nullptr;
    size_t got = 0;
    if (size > 0 && size <= MaxFileBytes) text = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (text != nullptr) got = std::fread(text, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    if (text == nullptr || got != static_cast<size_t>(size)) {
        // Only an empty file has nothing that a save could lose.
        std::free(text);
        Report.CutShort = size != 0;
        return -1;
    }
    text[size] = '\0';
    Owned = text;
    Text = text;
    TextSize = static_cast<size_t>(size);
    return 0;
}

int RecordReader::OpenText(const char* text, size_t size)
{
    ReleaseText();
    if (text == nullptr || size == 0) return -1;
    Text = text;
    TextSize = size;
    return 0;
}

namespace {

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// Which bytes of a block are commas, and which stop the copying: line ends,
// the equals sign and the double quote. Bit i stands for byte i.
struct BlockMasks {
    uint32_t Commas;
    uint32_t Stops;
};

// Every build for the processors Windows runs on compares a whole block at
// once; a native build on a processor without SSE2 takes the plain loop.
#ifdef __SSE2__
BlockMasks MasksOf(const char* block)
{
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
    stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('=')));
    stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')));
    __m128i commas = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
    return BlockMasks{static_cast<uint32_t>(_mm_movemask_epi8(commas)), static_cast<uint32_t>(_mm_movemask_epi8(stops))};
}
#else
BlockMasks MasksOf(const char* block)
{
    BlockMasks masks{0, 0};
    for (int i = 0; i < RecordReader::BlockBytes; ++i) {
        char byte = block[i];
        masks.Commas |= static_cast<uint32_t>(byte == ',') << i;
        masks.Stops |= static_cast<uint32_t>(IsLineEnd(byte) || byte == '=' || byte == '"') << i;
    }
    return masks;
}
#endif

size_t LowestBit(uint32_t mask) { return static_cast<unsigned>(__builtin_ctz(mask)); }

// The tokeniser gives the value count of a record, or for a line that yields
// none the negative code of the reason.
constexpr int Skipped(SkipReason reason) { return -1 - static_cast<int>(reason); }
SkipReason ReasonOf(int skipped) { return static_cast<SkipReason>(-1 - skipped); }

// A record is kept only when the terminator of its last kept value still lies
// inside the line buffer.
int KeptIfFits(int count, const char* last, const char* lineEnd)
{
    return last < lineEnd ? count : Skipped(SkipReason::TooLong);
}

// Walks past the end of a line without keeping anything, minding only the
// equals sign that ends the key and the quotes after it. 0 when the line
// ended outside quotes, else why the line is passed over.
int SkipToLineEnd(const char*& p, const char* end, bool& inKey, bool quoting)
{
    for (; p < end; ++p) {
        char byte = *p;
        if (IsLineEnd(byte)) {
            ++p;
            return quoting ? Skipped(SkipReason::UnterminatedQuote) : 0;
        }
        if (inKey) {
            inKey = byte != '=';
        } else if (byte == '"') {
            quoting = !quoting;
        }
    }
    return Skipped(SkipReason::NoLineEnd);
}

const char* LineEndFrom(const char* p, const char* end)
{
    while (p < end && !IsLineEnd(*p)) ++p;
    return p;
}

} // namespace

int RecordReader::NextRecord(const char** key, const char* values[MaxRecordValues])
{
    if (Text == nullptr) return -1;
    const char* const end = Text + TextSize;
    const char* p = Text + Cursor;
    *key = Line + BlockBytes;
    for (;;) {
        // Each pass starts at the beginning of a line.
        if (p == end) break;
        if (IsLineEnd(*p)) {
            ++p;
            continue;
        }
        if (*p == '#') {
            p = LineEndFrom(p, end);
            continue;
        }
        const size_t start = static_cast<size_t>(p - Text);
        int count = TokeniseLine(p, end, values);
        if (count > 0) {
            RecordStart = start;
            Cursor = static_cast<size_t>(p - Text);
            return count;
        }
        Report.Skip(LineAt(start), ReasonOf(count));
        // An unfinished last line does not count.
        if (count == Skipped(SkipReason::NoLineEnd)) break;
    }
    Cursor = TextSize;
    return 0;
}

int RecordReader::LineAt(size_t offset)
{
    for (; CountedTo < offset; ++CountedTo) {
        char byte = Text[CountedTo];
        bool lfOfCrLf = byte == '\n' && CountedTo > 0 && Text[CountedTo - 1] == '\r';
        CountedLineEnds += IsLineEnd(byte) && !lfOfCrLf;
    }
    return CountedLineEnds + 1;
}

// Tokenises the line at text into the line buffer and moves text past its
// end. Gives the value count, or why the line is passed over: no equals sign,
// too long for the line buffer (such a record is skipped whole), the line
// ending inside quotes, or the text ending before the line does.
// Called for every line from NextRecord alone, and inlined there so that the
// two keep the text pointers in registers.
__attribute__((always_inline)) inline int RecordReader::TokeniseLine(const char*& text, const char* end,
                                                                      const char* values[MaxRecordValues])
{
    const char* p = text;
    char* const line = Line + BlockBytes;
    char* const lineEnd = line + MaxLineBytes;
    // Where byte 0 of the block at p goes: quotes left out of the first block
    // take it into the margin before the line.
    char* to = line;
    const char** next = values;  // the slot of the next value; values itself while in the key
    const char** const slotsEnd = values + MaxRecordValues;
    bool quoting = false;
    bool commasSplit = false;  // after the equals sign and outside quotes
    // Two blocks: what follows a quote is copied again from the quote on.
    char tail[2 * BlockBytes];
    while (to <= lineEnd) {
        const char* block = p;
        if (end - p < static_cast<ptrdiff_t>(sizeof tail)) {
            // The last bytes of the text, padded with line ends that lie past it.
            std::memset(tail, '\n', sizeof tail);
            std::memcpy(tail, p, static_cast<size_t>(end - p));
            block = tail;
        }
        std::memcpy(to, block, BlockBytes);
        BlockMasks masks = MasksOf(block);
        for (;;) {
            uint32_t stop = masks.Stops & (0u - masks.Stops);
            if (commasSplit) {
                for (uint32_t commas = masks.Commas & (stop - 1); commas != 0; commas &= commas - 1) {
                    size_t at = LowestBit(commas);
                    to[at] = '\0';
                    if (next == slotsEnd) {
                        // Values past the last slot are read over and not kept.
                        text = p + at + 1;
                        bool inKey = false;
                        int ending = SkipToLineEnd(text, end, inKey, false);
                        return ending != 0 ? ending : KeptIfFits(MaxRecordValues, to + at, lineEnd);
                    }
                    *next++ = to + at + 1;
                }
            }
            if (stop == 0) break;
            masks.Commas &= ~(stop - 1);
            masks.Stops &= masks.Stops - 1;
            size_t at = LowestBit(stop);
            char byte = block[at];
            if (IsLineEnd(byte)) {
                if (at >= static_cast<size_t>(end - p)) return Skipped(SkipReason::NoLineEnd);
                // The LF of a CR LF pair would only end an empty line.
                text = p + at + 1 + (byte == '\r' && at + 1 < static_cast<size_t>(end - p) && p[at + 1] == '\n');
                // A quote never runs on into the next line.
                if (quoting) return Skipped(SkipReason::UnterminatedQuote);
                if (next == values) return Skipped(SkipReason::NoEquals);
                to[at] = '\0';
                return KeptIfFits(static_cast<int>(next - values), to + at, lineEnd);
            }
            if (next == values) {
                // Before the first equals sign a quote is an ordinary byte.
                if (byte == '=') {
                    to[at] = '\0';
                    *next++ = to + at + 1;
                    commasSplit = true;
                }
            } else if (byte == '"') {
                // The quote is not kept: the rest of the block moves one byte left.
                quoting = !quoting;
                commasSplit = !quoting;
                std::memcpy(to + at, block + at + 1, BlockBytes);
                --to;
            }
        }
        p += BlockBytes;
        to += BlockBytes;
    }
    // Too long for the line buffer: skipped whole.
    text = p;
    bool inKey = next == values;
    int ending = SkipToLineEnd(text, end, inKey, quoting);
    return ending != 0 ? ending : Skipped(inKey ? SkipReason::NoEquals : SkipReason::TooLong);
}

namespace {

// A keyword is ASCII, so a key byte matches it as itself or, for a letter, as
// its capital; a byte of a double-byte character matches nothing.
bool IsKeyword(const char* key, const char* keyword)
{
    for (;; ++key, ++keyword) {
        char k = *key;
        char w = *keyword;
        if (k != w && !(w >= 'a' && w <= 'z' && k == w - ('a' - 'A'))) return false;
        if (w == '\0') return true;
    }
}

} // namespace

bool RecordMatch::Is(const char* keyword, int needed)
{
    if (!IsKeyword(Key, keyword)) return false;
    KeywordSeen = true;
    return Count >= needed;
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
    for (; *p >= '0' && *p <= '9'; ++p) value = value * 10u + static_cast<uint32_t>(*p - '0');
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}
