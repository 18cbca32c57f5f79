/*
 * Turns the panel's buttons and key translations into the text rows of the main dialog's lists.
 * Both fills hand their elements and a row builder to one shared template, which builds the rows,
 * replaces the list's content and then sets the selection. Texts of free length pass through
 * Fitted, which holds them to MaxRowBytes.
 */
#include "qbdedit/core/list_rows.h"

#include "engine/core/cp932_text.h"

#include <cstdio>

namespace {

std::string Fitted(const std::string& text) { return TruncateCp932(text.c_str(), MaxRowBytes); }

std::string Format(const char* format, int32_t a, int32_t b, int32_t c, int32_t d)
{
    // Four numbers of up to 11 characters and the 9 of " tex(,,,)" make 53 bytes, so the longest
    // result fits with its terminator.
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                  static_cast<int>(d));
    return text;
}

// The modifier texts, always in the order Shift, Ctrl, Alt.
std::string ModifierTexts(uint32_t modifiers)
{
    std::string text;
    if (modifiers & ModShift) text += "+shift";
    if (modifiers & ModCtrl) text += "+ctrl";
    if (modifiers & ModAlt) text += "+alt";
    return text;
}

// Indexed by the button kind, so the order must follow BtnPush, BtnShot and BtnToggle. KindText
// reads it for those three kinds alone and so does not meet the null.
const char* const KeyKindWords[] = {nullptr, "push", "shot", "toggle"};

std::string KindText(const PanelButton& button, const KeyCodeTable& keys)
{
    uint32_t kind = ButtonKind(button);
    char number[16];
    switch (kind) {
    case BtnStatic: return "static";
    case BtnPush:
    case BtnShot:
    case BtnToggle:
        // The modifiers are stored in Kind from bit KindModifierShift up; shifting brings them
        // down to the bits that ModifierTexts tests.
        return std::string(KeyKindWords[kind]) + ",key=" + keys.KeyName(button.KeyCode) +
               ModifierTexts(button.Kind >> KindModifierShift);
    case BtnMenu:
        std::snprintf(number, sizeof number, "%d", static_cast<int>(button.MenuId));
        return std::string("menu,id=") + number;
    default:
        // Only a hand-made file holds such a kind; the number tells it apart.
        std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(kind));
        return std::string("kind=") + number;
    }
}

std::string HexCodeText(const KeyCodeTable& keys, int32_t code)
{
    char hex[16];
    // Two digits are a minimum: 13 gives "(0x0d)", and a negative code takes eight digits, which
    // still fit.
    std::snprintf(hex, sizeof hex, "(0x%02x)", static_cast<unsigned>(code));
    return keys.KeyName(code) + std::string(hex);
}

template <typename Element, typename RowOf>
void FillList(const std::vector<Element>& elements, RowOf rowOf, ListControl& list, int selection)
{
    // Read before SetRows replaces the rows that the selection refers to.
    int kept = list.FirstSelected();
    std::vector<RowTexts> rows;
    for (const Element& element : elements) rows.push_back(rowOf(element));
    list.SetRows(rows);
    // NoSelection is negative and fails the range test below. So does a kept row that is gone: row
    // 3 with three rows left selects nothing.
    int wanted = selection == KeepSelection ? kept : selection;
    if (wanted >= 0 && wanted < static_cast<int>(rows.size())) list.Select(wanted);
}

}  // namespace

RowTexts ButtonRow(const PanelButton& button, const KeyCodeTable& keys)
{
    std::string type = KindText(button, keys);
    if (button.Kind & BtnTexture) {
        type += Format(" tex(%d,%d,%d,%d)", button.TexX, button.TexY, button.TexWidth, button.TexHeight);
    }
    return {Fitted(button.Caption), Format("%d,%d,%d,%d", button.X, button.Y, button.Width, button.Height),
            Fitted(type)};
}

RowTexts KeyRow(const KeyTransEntry& entry, const KeyCodeTable& keys)
{
    std::string output = HexCodeText(keys, entry.Output);
    // A toggle entry shows the word in place of its modifiers, even when modifier bits are set as
    // well.
    output += (entry.Flags & ToggleFlag) ? std::string("トグル") : ModifierTexts(static_cast<uint32_t>(entry.Flags));
    return {Fitted(HexCodeText(keys, entry.Input)), Fitted(output)};
}

void FillButtonList(const Panel& panel, const KeyCodeTable& keys, ListControl& list, int selection)
{
    FillList(panel.Buttons, [&keys](const PanelButton& button) { return ButtonRow(button, keys); }, list, selection);
}

void FillKeyList(const Panel& panel, const KeyCodeTable& keys, ListControl& list, int selection)
{
    FillList(panel.KeyList, [&keys](const KeyTransEntry& entry) { return KeyRow(entry, keys); }, list, selection);
}
