/*
 * Compares, splits and cuts text by stepping from its start one character at a time, since a byte
 * taken from the middle does not show whether it is a lead or a trail byte. A lead byte counts as
 * half of a pair only when another byte follows it before the terminator, so a text that ends in
 * half a character never carries the walk past its end.
 */
#include "engine/core/cp932_text.h"

#include <cstring>

bool IsCp932LeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

static unsigned char FoldAscii(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

// Compares up to the end of prefix; returns true when all of prefix matched.
static bool MatchesNoCase(const char* text, const char* prefix, bool wholeText)
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(prefix);
    while (*b != 0) {
        if (IsCp932LeadByte(*b) && b[1] != 0) {
            // A text that ends early fails on a[0], or on a[1] at its terminator, so nothing
            // beyond the terminator is read.
            if (a[0] != b[0] || a[1] != b[1]) return false;
            a += 2;
            b += 2;
            continue;
        }
        if (FoldAscii(*a) != FoldAscii(*b)) return false;
        ++a;
        ++b;
    }
    return !wholeText || *a == 0;
}

bool EqualsNoCase(const char* a, const char* b)
{
    // Two null pointers are equal; null and an empty text are not.
    if (a == nullptr || b == nullptr) return a == b;
    return MatchesNoCase(a, b, true);
}

bool StartsWithNoCase(const char* text, const char* prefix)
{
    if (text == nullptr || prefix == nullptr) return false;
    return MatchesNoCase(text, prefix, false);
}

// Index just past the last backslash, or 0.
static size_t AfterLastBackslash(const char* path)
{
    size_t after = 0;
    for (size_t i = 0; path[i] != 0; ++i) {
        unsigned char byte = static_cast<unsigned char>(path[i]);
        if (IsCp932LeadByte(byte) && path[i + 1] != 0) {
            // Skips the trail byte, which may be 0x5C: in the bytes 83 5C 5C only the last is a
            // separator.
            ++i;
        } else if (byte == '\\') {
            after = i + 1;
        }
    }
    return after;
}

const char* FileNamePart(const char* path)
{
    if (path == nullptr) return "";
    return path + AfterLastBackslash(path);
}

std::string FolderPart(const char* path)
{
    if (path == nullptr) return std::string();
    return std::string(path, AfterLastBackslash(path));
}

std::string TruncateCp932(const char* text, size_t maxBytes)
{
    if (text == nullptr) return std::string();
    size_t end = 0;
    while (text[end] != 0) {
        size_t width = (IsCp932LeadByte(static_cast<unsigned char>(text[end])) && text[end + 1] != 0) ? 2 : 1;
        // With the bytes 41 83 5C and maxBytes 2, the pair would end at 3, so only the first byte
        // is kept.
        if (end + width > maxBytes) break;
        end += width;
    }
    return std::string(text, end);
}

std::string QuotableText(const char* text, size_t maxBytes)
{
    std::string clean;
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        if (*p != '"' && *p != '\r' && *p != '\n') clean.push_back(*p);
    }
    // The cut comes after the removal, so dropped characters do not use up maxBytes.
    return TruncateCp932(clean.c_str(), maxBytes);
}
