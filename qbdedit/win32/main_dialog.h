#pragma once
#include <windows.h>

class ButtonListEditor;
class Editor;
class KeyListEditor;
class Panel;
struct PreviewWindow;

// What the main dialog works on, made by the program.
struct MainDialogObjects {
    Editor& TheEditor;
    Panel& ThePanel;
    ButtonListEditor& ButtonLists;
    KeyListEditor& KeyLists;
    PreviewWindow& Preview;
};

// The editor's main dialog, modal, without owner; returns when it is closed.
void RunMainDialog(HINSTANCE instance, MainDialogObjects& objects);
