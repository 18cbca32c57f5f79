#pragma once
#include <windows.h>

// A function of a system library that the program may never call, looked up
// at its first use: a library the program imports is loaded at every start
// (under Wine the common controls alone take some 50 ms). Null when the
// system has no such function; the library then stays loaded.
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = LoadLibraryW(library);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
