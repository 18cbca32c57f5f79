#pragma once
#include "engine/core/file_dialog.h"
#include "engine/core/platform.h"

#include <cstdint>
#include <string>

class DialogControls;
class EditorPlatform;
class Panel;

// What follows the program's name on the system's whole command line, as the
// ANSI argument of WinMain has it: the name (in double quotes or up to a
// blank) and the blanks after it left out.
std::wstring ArgumentsAfterProgramName(const wchar_t* commandLine);
// The whole path a command line names: one leading and then one trailing
// double quote left out, nothing else parsed.
std::string CommandLinePath(const char* commandLine);
// "QBDEdit - <file name>", or "QBDEdit" for an untitled document.
std::string TitleOf(const std::string& documentPath);

// The editor's document (the one Panel), its preview and the pickers, without
// windows: the dialogs hand their controls in.
class Editor {
public:
    Editor(Panel& panel, EditorPlatform& platform);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Start-up: the program folder, with its final backslash, becomes the
    // current directory; then the document the command line names, if any.
    int EnterProgramFolder(const char* executablePath);
    // A file that is not there yet becomes a new default panel under its name.
    void OpenCommandLine(const char* commandLine);

    // The document. A load that passed over lines lists them.
    void LoadDocument(WindowHandle owner, const char* path);
    void OpenDocument(DialogControls& dialog);
    void SaveDocument(DialogControls& dialog);
    void SaveDocumentAs(DialogControls& dialog);
    // "save": as "save as" while the document is untitled.
    void SaveOrSaveAs(DialogControls& dialog);
    void UpdateTitle(DialogControls& dialog);

    // The preview follows its check box.
    void ApplyPreview(DialogControls& dialog);
    void PreviewRightClicked(DialogControls& dialog);

    // Panel properties.
    void FillPanelFields(DialogControls& dialog);
    void PropertyEdited(DialogControls& dialog);
    void PickColor(DialogControls& dialog, uint32_t Panel::*colour);
    void PickFont(DialogControls& dialog);
    void SelectTexture(DialogControls& dialog);
    void ClearTexture(DialogControls& dialog);

    // A fill of a dialog's boxes: the changes it makes notify as typing
    // does, and are not read back while FillGuard is up.
    template <typename Write>
    void Fill(Write write)
    {
        ++FillGuard;
        write();
        --FillGuard;
    }

    std::string ProgramFolder;
    std::string DocumentPath;  // empty: untitled
    int FillGuard = 0;
    uint32_t CustomColors[16] = {};

private:
    void FailToLoad(WindowHandle owner, const std::string& path);
    FileChoice AskPanelFile(DialogControls& dialog, bool save, std::string* path);
    void Repaint();

    Panel& ThePanel;
    EditorPlatform& Os;
};
