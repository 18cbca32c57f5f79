/*
 * Moves a button's values between its record and the dialog's controls. A table ties a control to
 * a member or to a bit of the kind word, and the same rows serve writing, reading and the test for
 * typed boxes. The kind itself is not in the table: it belongs to a run of radio buttons, and
 * reading must settle it before the rows add their bits. Enabling is separate and goes by the
 * record, so a caller reads the fields first and enables afterwards.
 */
#include "qbdedit/core/button_fields.h"

#include "engine/core/cp932_text.h"
#include "qbdedit/core/number_box.h"
#include "qbdedit/core/resource_ids.h"

#include <cstdio>

namespace {

enum ButtonFieldKind { BoxNumber, BoxUnsigned, BoxBit, BoxCaption, BoxKey };

// Kind decides which of the last three members counts; caption and key rows use none of them.
struct ButtonField {
    int ControlId;
    ButtonFieldKind Kind;
    int32_t PanelButton::*Number;     // BoxNumber
    uint32_t PanelButton::*Unsigned;  // BoxUnsigned
    uint32_t Bit;                     // BoxBit: a bit of the kind word
};

// These four build table rows and put null or 0 in the members that the row's kind does not use.
ButtonField Number(int id, int32_t PanelButton::*field) { return {id, BoxNumber, field, nullptr, 0}; }
ButtonField Unsigned(int id, uint32_t PanelButton::*field) { return {id, BoxUnsigned, nullptr, field, 0}; }
ButtonField Bit(int id, uint32_t bit) { return {id, BoxBit, nullptr, nullptr, bit}; }
ButtonField Other(int id, ButtonFieldKind kind) { return {id, kind, nullptr, nullptr, 0}; }

// In the order the fields are read back, after the kind.
const ButtonField ButtonFields[] = {
    Number(IDC_BTN_X, &PanelButton::X),
    Number(IDC_BTN_Y, &PanelButton::Y),
    Number(IDC_BTN_WIDTH, &PanelButton::Width),
    Number(IDC_BTN_HEIGHT, &PanelButton::Height),
    Other(IDC_BTN_CAPTION, BoxCaption),
    Other(IDC_BTN_KEY, BoxKey),
    Bit(IDC_BTN_SHIFT, ModShift << KindModifierShift),
    Bit(IDC_BTN_CTRL, ModCtrl << KindModifierShift),
    Bit(IDC_BTN_ALT, ModAlt << KindModifierShift),
    Unsigned(IDC_BTN_MENU_ID, &PanelButton::MenuId),
    Bit(IDC_BTN_TEXTURE, BtnTexture),
    Number(IDC_BTN_TEX_X, &PanelButton::TexX),
    Number(IDC_BTN_TEX_Y, &PanelButton::TexY),
    Number(IDC_BTN_TEX_WIDTH, &PanelButton::TexWidth),
    Number(IDC_BTN_TEX_HEIGHT, &PanelButton::TexHeight),
};

// The kinds are 0..4, and their radio buttons must have consecutive control ids from
// IDC_BTN_STATIC on. The value 5 itself serves as "no kind checked".
constexpr uint32_t KindCount = 5;

const int KeyGroup[] = {IDC_BTN_KEY, IDC_BTN_KEY_INPUT, IDC_BTN_SHIFT, IDC_BTN_CTRL, IDC_BTN_ALT};
const int MenuGroup[] = {IDC_BTN_MENU_ID, IDC_BTN_MENU_PICK};
const int TextureGroup[] = {IDC_BTN_TEX_X, IDC_BTN_TEX_Y, IDC_BTN_TEX_WIDTH, IDC_BTN_TEX_HEIGHT};

template <size_t N>
void EnableGroup(const int (&ids)[N], bool enabled, DialogControls& dialog)
{
    for (int id : ids) dialog.SetEnabled(id, enabled);
}

void WriteKey(const PanelButton& button, const KeyCodeTable& keys, DialogControls& dialog)
{
    bool named = button.KeyCode >= 0 && button.KeyCode < KeyCodeCount;
    if (named) dialog.SetText(IDC_BTN_KEY, keys.KeyName(button.KeyCode));
    dialog.SetText(IDC_BTN_KEY_CODE, KeyCodeText(button.KeyCode, KeyCodeCount - 1).c_str());
}

void WriteField(const ButtonField& field, const PanelButton& button, DialogControls& dialog)
{
    switch (field.Kind) {
    case BoxNumber:
        // The number box takes unsigned values: -1 is passed as 4294967295, and ReadField casts
        // back to a signed number.
        WriteNumberBox(dialog, field.ControlId, static_cast<uint32_t>(button.*field.Number));
        break;
    case BoxUnsigned: WriteNumberBox(dialog, field.ControlId, button.*field.Unsigned); break;
    case BoxBit: dialog.SetChecked(field.ControlId, (button.Kind & field.Bit) != 0); break;
    case BoxCaption: dialog.SetText(field.ControlId, button.Caption.c_str()); break;
    case BoxKey: break;  // last, once the rest is filled
    }
}

void ReadField(const ButtonField& field, DialogControls& dialog, const KeyCodeTable& keys, PanelButton& button)
{
    switch (field.Kind) {
    case BoxNumber:
        button.*field.Number = static_cast<int32_t>(ReadNumberBox(dialog, field.ControlId));
        break;
    case BoxUnsigned: button.*field.Unsigned = ReadNumberBox(dialog, field.ControlId); break;
    case BoxBit:
        // Bits are only ever set here. An unchecked box ends up clear because ReadButtonFields has
        // cut Kind down before the rows are read.
        if (dialog.Checked(field.ControlId)) button.Kind |= field.Bit;
        break;
    case BoxCaption:
        // The limit counts bytes, not characters. The shortened caption goes to the record, while
        // the box keeps the text as typed.
        button.Caption = TruncateCp932(dialog.Text(field.ControlId).c_str(), MaxCaptionBytes);
        break;
    case BoxKey:
        // The code box has no row of its own, so it is refreshed here to match the name just read.
        button.KeyCode = keys.KeyCodeOf(dialog.Text(field.ControlId).c_str());
        dialog.SetText(IDC_BTN_KEY_CODE, KeyCodeText(button.KeyCode, 255).c_str());
        break;
    }
}

// The checked kind radio button; a kind no button stands for when none is.
uint32_t CheckedKind(DialogControls& dialog)
{
    for (uint32_t kind = 0; kind < KindCount; ++kind) {
        // Kind 2 is the control IDC_BTN_STATIC + 2; the first checked button wins.
        if (dialog.Checked(IDC_BTN_STATIC + static_cast<int>(kind))) return kind;
    }
    return KindCount;
}

}  // namespace

// The test goes by the row's kind, so a number or caption row added to the table counts as a typed
// box without a change here.
bool IsButtonTextBox(int controlId)
{
    for (const ButtonField& field : ButtonFields) {
        bool typed = field.Kind == BoxNumber || field.Kind == BoxUnsigned || field.Kind == BoxCaption;
        if (typed && field.ControlId == controlId) return true;
    }
    return false;
}

std::string KeyCodeText(int32_t code, int lastCode)
{
    if (code < 0 || code > lastCode) return "???";
    return HexKeyName(code);
}

void WriteButtonFields(const PanelButton& button, const KeyCodeTable& keys, DialogControls& dialog)
{
    for (const ButtonField& field : ButtonFields) WriteField(field, button, dialog);
    // A kind outside 0..4 (only a hand-made file has one) checks none.
    for (uint32_t kind = 0; kind < KindCount; ++kind) {
        dialog.SetChecked(IDC_BTN_STATIC + static_cast<int>(kind), ButtonKind(button) == kind);
    }
    WriteKey(button, keys, dialog);
}

void ReadButtonFields(DialogControls& dialog, const KeyCodeTable& keys, PanelButton& button)
{
    // With no kind checked the button keeps the kind it came with.
    uint32_t kind = CheckedKind(dialog);
    // This assignment must come before the loop. A checked kind replaces the whole word, modifier
    // and texture bits included, and the loop sets those again from their boxes. Kind 1 with Shift
    // checked becomes 1 | (ModShift << KindModifierShift).
    button.Kind = kind < KindCount ? kind : ButtonKind(button);
    for (const ButtonField& field : ButtonFields) ReadField(field, dialog, keys, button);
}

void EnableButtonFields(const PanelButton& button, DialogControls& dialog)
{
    uint32_t kind = ButtonKind(button);
    // For a kind outside 0..4 the key and menu groups stay as they are; the texture group is set
    // either way.
    if (kind < KindCount) {
        bool keyed = kind == BtnPush || kind == BtnShot || kind == BtnToggle;
        EnableGroup(KeyGroup, keyed, dialog);
        EnableGroup(MenuGroup, kind == BtnMenu, dialog);
    }
    EnableGroup(TextureGroup, (button.Kind & BtnTexture) != 0, dialog);
}
