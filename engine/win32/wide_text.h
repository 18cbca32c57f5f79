#pragma once
#include "engine/core/wide_text.h"

#include <windows.h>

#include <string>

// Code page 932 through the system's converter, whatever the system's own
// code page is.
class Win32Cp932Converter : public Cp932Converter {
public:
    int ToWide(const char* text, int bytes, wchar_t* wide, int size) const override;
    int ToCp932(const wchar_t* wide, int length, char* text, int size, bool* unmapped) const override;
};

const Cp932Converter& SystemCp932();

// The engine's text for a wide call.
std::wstring Wide(const char* text);
inline std::wstring Wide(const std::string& text) { return Wide(text.c_str()); }
// A wide call's text for the engine; false when a character has no code page
// 932 form.
bool Cp932(const std::wstring& text, std::string* cp932);

// A font as the engine stores it and as the wide calls take it; false when
// the face name has no code page 932 form that fits.
LOGFONTW WideLogFont(const LOGFONTA& font);
bool Cp932LogFont(const LOGFONTW& font, LOGFONTA* cp932);
