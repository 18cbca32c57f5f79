/*
 * Carries one panel document from start-up to saving: it works out the path on the command line,
 * loads or resets the panel, and keeps DocumentPath in step. Edits travel from the dialog's
 * controls into the panel and on to a repaint; fills travel the other way with FillGuard raised,
 * so that they are not read back. EnterProgramFolder comes first, because a relative path on the
 * command line resolves against the current directory and the file pickers return to
 * ProgramFolder.
 */
#include "qbdedit/core/editor.h"

#include "engine/core/cp932_text.h"
#include "engine/core/dialog_controls.h"
#include "engine/core/file_error.h"
#include "engine/core/panel.h"
#include "qbdedit/core/document_messages.h"
#include "qbdedit/core/editor_platform.h"
#include "qbdedit/core/panel_fields.h"
#include "qbdedit/core/resource_ids.h"

static bool IsBlank(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

std::wstring ArgumentsAfterProgramName(const wchar_t* commandLine)
{
    // For "C:\my tools\x.exe" in quotes, two blanks and a.pnl, the result is a.pnl. The quotes
    // keep the blank in the folder name from ending the program's name. A quote that is never
    // closed takes the rest of the line, and the result is empty.
    const wchar_t* rest = commandLine;
    if (*rest == L'"') {
        for (++rest; *rest != L'\0' && *rest != L'"'; ++rest) {
        }
        if (*rest == L'"') ++rest;
    } else {
        while (*rest != L'\0' && !IsBlank(*rest)) ++rest;
    }
    while (IsBlank(*rest)) ++rest;
    return rest;
}

std::string CommandLinePath(const char* commandLine)
{
    std::string path = commandLine != nullptr ? commandLine : "";
    if (!path.empty() && path.front() == '"') path.erase(0, 1);
    // Emptiness is tested again because a path of one lone quote is already empty after the line
    // above.
    if (!path.empty() && path.back() == '"') path.pop_back();
    return path;
}

std::string TitleOf(const std::string& documentPath)
{
    if (documentPath.empty()) return "QBDEdit";
    return std::string("QBDEdit - ") + FileNamePart(documentPath.c_str());
}

Editor::Editor(Panel& panel, EditorPlatform& platform) : ThePanel(panel), Os(platform) {}

int Editor::EnterProgramFolder(const char* executablePath)
{
    std::string folder = FolderPart(executablePath);
    // A path without a folder part, or with one longer than MaxPathChars, is refused before
    // ProgramFolder is touched.
    if (folder.empty() || folder.size() > MaxPathChars) return -1;
    ProgramFolder = folder;
    return Os.SetCurrentFolder(ProgramFolder.c_str()) ? 0 : -1;
}

void Editor::OpenCommandLine(const char* commandLine)
{
    // With nothing on the command line, the panel and DocumentPath stay as they are.
    if (commandLine == nullptr || *commandLine == '\0') return;
    std::string path = CommandLinePath(commandLine);
    std::string fullPath;
    // Cut to fit, a path would name another file: a path too long is refused.
    if (!Os.GetFullPath(path.c_str(), &fullPath)) {
        FailToLoad(nullptr, path);
        return;
    }
    // The missing file is told apart from one that fails to load: here the path is kept, so that a
    // later save writes to that name without asking.
    if (Os.FileMissing(fullPath.c_str())) {
        ThePanel.ResetPanel();
        DocumentPath = fullPath;
        return;
    }
    LoadDocument(nullptr, fullPath.c_str());
}

// Leaves a default, untitled panel behind, so that nothing half loaded stays and SaveOrSaveAs asks
// for a name instead of writing over the file that could not be read.
void Editor::FailToLoad(WindowHandle owner, const std::string& path)
{
    DocumentPath.clear();
    ThePanel.ResetPanel();
    Os.ShowMessage(owner, ReadFailedText(path).c_str());
}

void Editor::LoadDocument(WindowHandle owner, const char* path)
{
    DocumentPath = path;
    if (ThePanel.LoadPanel(path) != 0) {
        FailToLoad(owner, path);
        return;
    }
    std::string skipped = SkippedLinesText(path, ThePanel.LastLoadReport());
    if (!skipped.empty()) Os.ShowMessage(owner, skipped.c_str());
}

FileChoice Editor::AskPanelFile(DialogControls& dialog, bool save, std::string* path)
{
    Os.SetCurrentFolder(ProgramFolder.c_str());
    FileDialogRequest request{save ? FileSave : FileOpen, save ? "パネルの保存" : "パネルの読み込み", "パネル(*.pnl)",
                              "*.pnl", "pnl", "panel", DocumentPath};
    FileChoice choice = Os.AskFileName(dialog.Window(), request, path);
    // The too long path is reported here, and a cancel stays silent, so callers need only compare
    // the answer with FileChosen.
    if (choice == FileTooLong) Os.ShowMessage(dialog.Window(), save ? SaveFailedMessage : ReadFailedMessage);
    return choice;
}

void Editor::OpenDocument(DialogControls& dialog)
{
    std::string path;
    if (AskPanelFile(dialog, false, &path) != FileChosen) return;
    LoadDocument(dialog.Window(), path.c_str());
    // Done after a failed load too: the fields and the title then show the reset panel.
    FillPanelFields(dialog);
    ThePanel.ApplyPosition(false);
    UpdateTitle(dialog);
}

void Editor::SaveDocument(DialogControls& dialog)
{
    if (ThePanel.SavePanel(DocumentPath.c_str()) == 0) return;
    // Taken before any other call can change it.
    uint32_t error = LastFileError();
    Os.ShowMessage(dialog.Window(), SaveFailedText(DocumentPath, Os.ErrorText(error)).c_str());
}

void Editor::SaveDocumentAs(DialogControls& dialog)
{
    std::string path;
    if (AskPanelFile(dialog, true, &path) != FileChosen) return;
    // SaveDocument writes to DocumentPath, so the chosen name has to be in place before the call.
    DocumentPath = path;
    SaveDocument(dialog);
    UpdateTitle(dialog);
}

void Editor::SaveOrSaveAs(DialogControls& dialog)
{
    if (DocumentPath.empty()) SaveDocumentAs(dialog);
    else SaveDocument(dialog);
}

void Editor::UpdateTitle(DialogControls& dialog) { dialog.SetCaption(TitleOf(DocumentPath).c_str()); }

void Editor::ApplyPreview(DialogControls& dialog)
{
    ThePanel.SetVisible(false, false);
    if (dialog.Checked(IDC_PREVIEW)) ThePanel.SetVisible(true, false);
}

void Editor::PreviewRightClicked(DialogControls& dialog)
{
    // The box is unticked along with hiding the panel; otherwise the next ApplyPreview would find
    // it ticked and show the panel again.
    dialog.SetChecked(IDC_PREVIEW, false);
    ThePanel.SetVisible(false, false);
}

void Editor::FillPanelFields(DialogControls& dialog)
{
    Fill([&] { WritePanelFields(ThePanel, dialog); });
}

void Editor::Repaint() { ThePanel.ApplyPosition(false); }

void Editor::PropertyEdited(DialogControls& dialog)
{
    // Without this test, the first box written during a fill would read back boxes that still hold
    // old values and overwrite the panel with them.
    if (FillGuard != 0) return;
    ReadPanelFields(dialog, ThePanel);
    ApplyPreview(dialog);
    Repaint();
}

void Editor::PickColor(DialogControls& dialog, uint32_t Panel::*colour)
{
    // The picker starts from the current colour, converted to the system's layout.
    uint32_t chosen = ColourRefOf(ThePanel.*colour);
    if (!Os.AskColour(dialog.Window(), &chosen, CustomColors)) return;
    // The picker's 0x00BBGGRR value carries no alpha, so the old top byte is handed on: for
    // 0x80112233 that is 0x80.
    ThePanel.*colour = ArgbOf(chosen, ThePanel.*colour >> 24);
    FillPanelFields(dialog);
    Repaint();
}

void Editor::PickFont(DialogControls& dialog)
{
    if (!Os.AskFont(dialog.Window(), &ThePanel.FontFace)) return;
    FillPanelFields(dialog);
    Repaint();
}

void Editor::SelectTexture(DialogControls& dialog)
{
    Os.SetCurrentFolder(ProgramFolder.c_str());
    FileDialogRequest request{FileOpen, "画像ファイルの読み込み", "画像ファイル(*.bmp,*.png,*.jpg,*.gif,*tiff)",
                              "*.bmp;*.png;*.jpg;*.gif;*tiff", "bmp", "panel", ThePanel.TexturePath};
    std::string path;
    if (Os.AskFileName(dialog.Window(), request, &path) == FileChosen) {
        ThePanel.SetTexture(path.c_str());
        // The box is filled from the panel's own TexturePath after SetTexture, so it shows what
        // the panel holds.
        dialog.SetText(IDC_TEXTURE, ThePanel.TexturePath.c_str());
    }
    Repaint();
}

void Editor::ClearTexture(DialogControls& dialog)
{
    dialog.SetText(IDC_TEXTURE, "");
    ThePanel.SetTexture(nullptr);
    Repaint();
}
