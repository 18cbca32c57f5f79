#include "engine/win32/wide_text.h"

#include <windows.h>

namespace {

const UINT CodePage932 = 932;

} // namespace

int Win32Cp932Converter::ToWide(const char* text, int bytes, wchar_t* wide, int size) const
{
    return MultiByteToWideChar(CodePage932, 0, text, bytes, wide, size);
}

// Without WC_NO_BEST_FIT_CHARS the system writes a look-alike ("a" for "ä")
// and reports nothing.
int Win32Cp932Converter::ToCp932(const wchar_t* wide, int length, char* text, int size, bool* unmapped) const
{
    BOOL usedDefault = FALSE;
    int bytes = WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, wide, length, text, size, nullptr, &usedDefault);
    if (usedDefault) *unmapped = true;
    return bytes;
}

const Cp932Converter& SystemCp932()
{
    static const Win32Cp932Converter converter;
    return converter;
}

std::wstring Wide(const char* text) { return WideFromCp932(SystemCp932(), text); }

bool Cp932(const std::wstring& text, std::string* cp932) { return Cp932FromWide(SystemCp932(), text, cp932); }
