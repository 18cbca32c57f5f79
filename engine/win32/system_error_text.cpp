#include "engine/win32/system_error_text.h"

#include "engine/core/file_error.h"

#include <windows.h>

namespace {

std::string Cp932(const wchar_t* text, int length)
{
    int bytes = WideCharToMultiByte(932, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(932, 0, text, length, &result[0], bytes, nullptr, nullptr);
    return result;
}

} // namespace

std::string SystemErrorText(uint32_t error)
{
    if (error == FileErrorRefused) return "ファイルが大きすぎます";
    wchar_t* text = nullptr;
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A code the system has no words for is at least named.
    if (length == 0 || text == nullptr) return "エラー " + std::to_string(error);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) --length;
    std::string result = Cp932(text, static_cast<int>(length));
    LocalFree(text);
    return result;
}
