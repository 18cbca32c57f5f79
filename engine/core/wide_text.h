#pragma once
#include <cstddef>
#include <string>

// The one boundary between the engine's code page 932 text and the UTF-16
// text of the system's wide calls. The system's own code page never takes
// part: it may be 1252 or 65001 on a user's machine.

// The system's converter, called as MultiByteToWideChar(932) and
// WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS) are: a size of 0 asks for
// the length, a result of 0 is a failure or an empty text.
class Cp932Converter {
public:
    virtual ~Cp932Converter() = default;
    virtual int ToWide(const char* text, int bytes, wchar_t* wide, int size) const = 0;
    // *unmapped is set when a character has no code page 932 form; it is
    // written as the default character.
    virtual int ToCp932(const wchar_t* wide, int length, char* text, int size, bool* unmapped) const = 0;
};

std::wstring WideFromCp932(const Cp932Converter& converter, const char* text);

// The code page 932 form of text; false when a character has none ("?"
// stands in its place then, for texts that are only shown).
bool Cp932FromWide(const Cp932Converter& converter, const std::wstring& text, std::string* cp932);

// What a dialog field keeps of what the user typed: the characters code page
// 932 can hold, as many from the start as fit in maxBytes of it.
std::wstring AcceptedEntry(const Cp932Converter& converter, const std::wstring& text, size_t maxBytes);

// A fixed buffer of the system's structures (a tray tip, a balloon) filled
// with as much of text as fits before its terminating zero, never half of a
// surrogate pair.
void CopyWideText(const std::wstring& text, wchar_t* buffer, size_t size);
