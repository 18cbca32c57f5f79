/*
 * Turns an error number into text for display, with its own words for FileErrorRefused and the
 * system's message for the rest.
 */
#include "engine/win32/system_error_text.h"

#include "engine/core/file_error.h"
#include "engine/win32/wide_text.h"

#include <windows.h>

std::string SystemErrorText(uint32_t error)
{
    if (error == FileErrorRefused) return "ファイルが大きすぎます";
    wchar_t* text = nullptr;
    // The system allocates the buffer and writes its address into text, hence the cast; LocalFree
    // releases it. Inserts such as %1 stay as they are, since no arguments are passed.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A code the system has no words for is at least named.
    if (length == 0 || text == nullptr) return "エラー " + std::to_string(error);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) --length;
    std::string result;
    Cp932(std::wstring(text, length), &result);  // only shown: "?" will do
    LocalFree(text);
    return result;
}
