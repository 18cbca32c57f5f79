/*
 * Converts text and font descriptions between code page 932 and UTF-16. The free functions go
 * through the one converter SystemCp932 keeps, which supplies the two system calls to the engine's
 * shared conversion code.
 */
#include "engine/win32/wide_text.h"

#include <cstddef>
#include <cstring>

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
    // Only ever set, never cleared: the caller starts it at false.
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

// The two structures differ only in the face name at their end.
static_assert(offsetof(LOGFONTA, lfFaceName) == offsetof(LOGFONTW, lfFaceName), "LOGFONT layouts");

LOGFONTW WideLogFont(const LOGFONTA& font)
{
    LOGFONTW wide = {};
    std::memcpy(&wide, &font, offsetof(LOGFONTA, lfFaceName));
    // A name that fills all the bytes may lack a terminator, so the length is bounded.
    std::string face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    CopyWideText(Wide(face), wide.lfFaceName, LF_FACESIZE);
    return wide;
}

bool Cp932LogFont(const LOGFONTW& font, LOGFONTA* cp932)
{
    std::string face;
    if (!Cp932(std::wstring(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE)), &face)) return false;
    // One byte is kept for the terminator: 15 two-byte characters take 30 and fit, 16 take 32 and
    // are refused. Both checks come before the first write, so a failure leaves *cp932 untouched.
    if (face.size() >= LF_FACESIZE) return false;
    std::memcpy(cp932, &font, offsetof(LOGFONTA, lfFaceName));
    std::memset(cp932->lfFaceName, 0, LF_FACESIZE);
    face.copy(cp932->lfFaceName, face.size());
    return true;
}
