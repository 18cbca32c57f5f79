#pragma once
#include <windows.h>

#include <string>

// The text of a dialog control, at most maxChars characters.
std::string DialogItemText(HWND dialog, int id, int maxChars);
