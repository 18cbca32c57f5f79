/*
 * Text crosses between code page 932 and UTF-16 through the converter passed in, with one call to
 * learn the length and a second to fill the string. AcceptedEntry builds on that conversion to
 * filter typed text one character at a time, and CopyWideText fits the result into fixed buffers.
 */
#include "engine/core/wide_text.h"

#include <cstring>

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The units of the character that starts at index: two for a surrogate pair.
size_t CharacterUnits(const std::wstring& text, size_t index)
{
    // A surrogate without its partner counts as one unit, so a caller stepping by the result
    // always moves on and never passes the end.
    bool pair = IsHighSurrogate(text[index]) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]);
    return pair ? 2 : 1;
}

} // namespace

std::wstring WideFromCp932(const Cp932Converter& converter, const char* text)
{
    int bytes = static_cast<int>(std::strlen(text));
    int length = bytes > 0 ? converter.ToWide(text, bytes, nullptr, 0) : 0;
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    length = converter.ToWide(text, bytes, &wide[0], length);
    wide.resize(static_cast<size_t>(length > 0 ? length : 0));
    return wide;
}

bool Cp932FromWide(const Cp932Converter& converter, const std::wstring& text, std::string* cp932)
{
    cp932->clear();
    if (text.empty()) return true;
    int length = static_cast<int>(text.size());
    bool unmapped = false;
    int bytes = converter.ToCp932(text.data(), length, nullptr, 0, &unmapped);
    if (bytes <= 0) return false;
    cp932->resize(static_cast<size_t>(bytes));
    bytes = converter.ToCp932(text.data(), length, &(*cp932)[0], bytes, &unmapped);
    cp932->resize(static_cast<size_t>(bytes > 0 ? bytes : 0));
    // A false result can mean two things: cp932 is empty when the conversion failed, but holds the
    // text with default characters when something was unmapped.
    return bytes > 0 && !unmapped;
}

std::wstring AcceptedEntry(const Cp932Converter& converter, const std::wstring& text, size_t maxBytes)
{
    std::wstring accepted;
    size_t bytes = 0;
    std::string character;
    for (size_t index = 0; index < text.size();) {
        size_t units = CharacterUnits(text, index);
        std::wstring wide = text.substr(index, units);
        index += units;
        if (!Cp932FromWide(converter, wide, &character)) continue;
        // Stopping here, unlike the skip above, keeps later characters from closing the gap: with
        // maxBytes 3, two double-byte characters and an "a" give only the first character, though
        // the "a" would fit.
        if (bytes + character.size() > maxBytes) break;
        bytes += character.size();
        accepted += wide;
    }
    return accepted;
}

void CopyWideText(const std::wstring& text, wchar_t* buffer, size_t size)
{
    if (size == 0) return;
    size_t length = text.size() < size - 1 ? text.size() : size - 1;
    // With size 4 and "ab" followed by a surrogate pair, length starts at 3, ending on the high
    // half, and drops to 2.
    if (length < text.size() && length > 0 && IsHighSurrogate(text[length - 1])) --length;
    text.copy(buffer, length);
    buffer[length] = L'\0';
}
