/*
 * Carries changes of the panel-wide properties into the live panel and repaints it. Edits in the
 * dialog reach PropertyEdited, which rereads the whole field table, while the colour and font
 * pickers change the panel first and then refill the boxes. FillGuard links the two paths: it is
 * non-zero while the boxes are being filled by code.
 */
#include "qbdedit/core/editor.h"

#include "qbdedit/core/resource_ids.h"
#include "qbdedit/core/panel_fields.h"

void Editor::FillPanelFields(DialogControls& dialog)
{
    // Setting a box's text can raise the same change notification as typing. Unguarded,
    // PropertyEdited would read a half-filled dialog back into the panel.
    ++FillGuard;
    WritePanelFields(ThePanel, dialog);
    --FillGuard;
}

void Editor::Repaint() { ThePanel.ApplyPosition(false); }

void Editor::PropertyEdited(DialogControls& dialog)
{
    if (FillGuard != 0) return;
    ReadPanelFields(dialog, ThePanel);
    ApplyPreview(dialog);
    Repaint();
}

void Editor::PickColor(DialogControls& dialog, uint32_t Panel::*colour)
{
    uint32_t chosen = ColourRefOf(ThePanel.*colour);
    if (!Os.AskColour(dialog.Window(), &chosen, CustomColors)) return;
    // The system's colour has no alpha, so the old one is carried over.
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
    FileDialogRequest request{false,   "画像ファイルの読み込み", "画像ファイル(*.bmp,*.png,*.jpg,*.gif,*tiff)",
                              "*.bmp;*.png;*.jpg;*.gif;*tiff", "bmp", "panel", ThePanel.TexturePath};
    std::string path;
    if (Os.AskFileName(dialog.Window(), request, &path) == FileChosen) {
        ThePanel.SetTexture(path.c_str());
        // Shows the path the panel holds after SetTexture, not the one chosen.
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
