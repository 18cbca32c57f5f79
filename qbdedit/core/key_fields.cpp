/*
 * Moves a key translation between its entry and the dialog's controls. Keys are shown as names
 * with their codes beside them, and reading turns the names back into codes. Writing and reading
 * both end in ShowKeyCodes, which keeps the code texts and the modifier boxes in step with the
 * entry. A code out of range can sit in the entry while the user types; KeyEntryAcceptable is what
 * holds it back at OK.
 */
#include "qbdedit/core/key_fields.h"

#include "qbdedit/core/button_fields.h"
#include "qbdedit/core/resource_ids.h"

namespace {

struct FlagBox {
    int ControlId;
    int32_t Bit;
};

// Writing and reading share this table, so a box and its bit cannot differ between the two.
const FlagBox FlagBoxes[] = {
    {IDC_KT_SHIFT, ModShift},
    {IDC_KT_CTRL, ModCtrl},
    {IDC_KT_ALT, ModAlt},
    {IDC_KT_TOGGLE, ToggleFlag},
};

const int ModifierBoxes[] = {IDC_KT_SHIFT, IDC_KT_CTRL, IDC_KT_ALT};

constexpr int LastInputKey = KeyCodeCount - 1;
constexpr int LastOutputKey = 255;
// A combo box's text is read up to this many characters.
constexpr size_t MaxKeyNameChars = 255;

int32_t CodeOfBox(DialogControls& dialog, const KeyCodeTable& keys, int id)
{
    return keys.KeyCodeOf(dialog.Text(id).substr(0, MaxKeyNameChars).c_str());
}

}  // namespace

void WriteKeyFields(const KeyTransEntry& entry, const KeyCodeTable& keys, DialogControls& dialog)
{
    dialog.SetText(IDC_KT_INPUT, keys.KeyName(entry.Input));
    dialog.SetText(IDC_KT_OUTPUT, keys.KeyName(entry.Output));
    for (const FlagBox& box : FlagBoxes) dialog.SetChecked(box.ControlId, (entry.Flags & box.Bit) != 0);
    ShowKeyCodes(entry, dialog);
}

void ShowKeyCodes(const KeyTransEntry& entry, DialogControls& dialog)
{
    dialog.SetText(IDC_KT_INPUT_CODE, KeyCodeText(entry.Input, LastInputKey).c_str());
    dialog.SetText(IDC_KT_OUTPUT_CODE, KeyCodeText(entry.Output, LastOutputKey).c_str());
    bool toggle = (entry.Flags & ToggleFlag) != 0;
    for (int id : ModifierBoxes) dialog.SetEnabled(id, !toggle);
}

void ReadKeyFields(DialogControls& dialog, const KeyCodeTable& keys, KeyTransEntry& entry)
{
    entry.Input = CodeOfBox(dialog, keys, IDC_KT_INPUT);
    entry.Output = CodeOfBox(dialog, keys, IDC_KT_OUTPUT);
    // A ticked box counts while it is disabled too.
    entry.Flags = 0;
    for (const FlagBox& box : FlagBoxes) {
        if (dialog.Checked(box.ControlId)) entry.Flags |= box.Bit;
    }
    ShowKeyCodes(entry, dialog);
}

bool KeyEntryAcceptable(const KeyTransEntry& entry)
{
    // Code 0 is refused for both keys. Input 265 passes, while output 256 does not.
    return entry.Input >= 1 && entry.Input <= LastInputKey && entry.Output >= 1 && entry.Output <= LastOutputKey;
}
