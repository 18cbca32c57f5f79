/*
 * Copies the panel-wide settings between the model and the main dialog by walking one table that
 * ties controls to panel members. WriteField and ReadField both switch on the kind of a field, so
 * an entry added to the table is carried in both directions. A colour is one ARGB word spread over
 * several boxes, and each box replaces just its own byte. The texture and font boxes are written
 * here but not read back. A second table ties the pick buttons to the colours they change.
 */
#include "qbdedit/core/panel_fields.h"

#include "qbdedit/core/number_box.h"
#include "qbdedit/core/resource_ids.h"

#include <cstdio>
#include <cstring>

namespace {

// The lowest bit of each component in 0xAARRGGBB, shared by the table and the colour conversions.
constexpr int Red = 16, Green = 8, Blue = 0, Alpha = 24;

// The makers leave the member pointer that a kind does not use null, so code must look at Kind
// before it follows Number or Colour.
PanelField Number(int id, int32_t Panel::*field) { return {id, FieldNumber, field, nullptr, 0}; }
PanelField Check(int id, int32_t Panel::*field) { return {id, FieldCheck, field, nullptr, 0}; }
PanelField Component(int id, uint32_t Panel::*colour, int shift) { return {id, FieldComponent, nullptr, colour, shift}; }

// In the order the fields are read back.
const PanelField PanelFields[] = {
    Number(IDC_POS_X, &Panel::X),
    Number(IDC_POS_Y, &Panel::Y),
    Check(IDC_FIX_POS, &Panel::FixPos),
    Number(IDC_WIDTH, &Panel::Width),
    Number(IDC_HEIGHT, &Panel::Height),
    Component(IDC_BK_RED, &Panel::BkColor, Red),
    Component(IDC_BK_GREEN, &Panel::BkColor, Green),
    Component(IDC_BK_BLUE, &Panel::BkColor, Blue),
    Component(IDC_FONT_RED, &Panel::FontColor, Red),
    Component(IDC_FONT_GREEN, &Panel::FontColor, Green),
    Component(IDC_FONT_BLUE, &Panel::FontColor, Blue),
    Component(IDC_FONT_ALPHA, &Panel::FontColor, Alpha),
    Check(IDC_FONT_AA, &Panel::FontAA),
    Component(IDC_FRAME_RED, &Panel::FrameColor, Red),
    Component(IDC_FRAME_GREEN, &Panel::FrameColor, Green),
    Component(IDC_FRAME_BLUE, &Panel::FrameColor, Blue),
    Component(IDC_FRAME_ALPHA, &Panel::FrameColor, Alpha),
    Component(IDC_NORMAL_RED, &Panel::BtnColNormal, Red),
    Component(IDC_NORMAL_GREEN, &Panel::BtnColNormal, Green),
    Component(IDC_NORMAL_BLUE, &Panel::BtnColNormal, Blue),
    Component(IDC_NORMAL_ALPHA, &Panel::BtnColNormal, Alpha),
    Component(IDC_OVER_RED, &Panel::BtnColOver, Red),
    Component(IDC_OVER_GREEN, &Panel::BtnColOver, Green),
    Component(IDC_OVER_BLUE, &Panel::BtnColOver, Blue),
    Component(IDC_OVER_ALPHA, &Panel::BtnColOver, Alpha),
    Component(IDC_PUSH_RED, &Panel::BtnColPush, Red),
    Component(IDC_PUSH_GREEN, &Panel::BtnColPush, Green),
    Component(IDC_PUSH_BLUE, &Panel::BtnColPush, Blue),
    Component(IDC_PUSH_ALPHA, &Panel::BtnColPush, Alpha),
    Component(IDC_TOGGLE_RED, &Panel::BtnColToggle, Red),
    Component(IDC_TOGGLE_GREEN, &Panel::BtnColToggle, Green),
    Component(IDC_TOGGLE_BLUE, &Panel::BtnColToggle, Blue),
    Component(IDC_TOGGLE_ALPHA, &Panel::BtnColToggle, Alpha),
};

struct ColourButton {
    int ButtonId;
    uint32_t Panel::*Colour;
};

const ColourButton ColourButtons[] = {
    {IDC_BK_PICK, &Panel::BkColor},         {IDC_FONT_COLOR_PICK, &Panel::FontColor},
    {IDC_FRAME_PICK, &Panel::FrameColor},   {IDC_NORMAL_PICK, &Panel::BtnColNormal},
    {IDC_OVER_PICK, &Panel::BtnColOver},    {IDC_PUSH_PICK, &Panel::BtnColPush},
    {IDC_TOGGLE_PICK, &Panel::BtnColToggle},
};

uint32_t ComponentOf(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

void WriteField(const PanelField& field, const Panel& panel, DialogControls& dialog)
{
    switch (field.Kind) {
    case FieldNumber:
        // A negative number appears as its unsigned equivalent: -5 is shown as 4294967291, and
        // ReadField's cast turns that back into -5.
        WriteNumberBox(dialog, field.ControlId, static_cast<uint32_t>(panel.*field.Number));
        break;
    case FieldCheck:
        dialog.SetChecked(field.ControlId, panel.*field.Number != 0);
        break;
    case FieldComponent:
        WriteNumberBox(dialog, field.ControlId, ComponentOf(panel.*field.Colour, field.Shift));
        break;
    }
}

void ReadField(const PanelField& field, DialogControls& dialog, Panel& panel)
{
    switch (field.Kind) {
    case FieldNumber:
        panel.*field.Number = static_cast<int32_t>(ReadNumberBox(dialog, field.ControlId));
        break;
    case FieldCheck:
        // Stores 1 for a checked box, so another non-zero value in the model becomes 1 on the
        // first read.
        panel.*field.Number = dialog.Checked(field.ControlId) ? 1 : 0;
        break;
    case FieldComponent:
        // Starts from the current colour, so bytes without a box survive. BkColor keeps its top
        // byte this way, as the table has no alpha entry for it.
        panel.*field.Colour = WithComponent(panel.*field.Colour, field.Shift, ReadNumberBox(dialog, field.ControlId));
        break;
    }
}

} // namespace

// The result points into the static table: it stays valid for the whole run and is not the
// caller's to free.
const PanelField* FindPanelField(int controlId)
{
    for (const PanelField& field : PanelFields) {
        if (field.ControlId == controlId) return &field;
    }
    return nullptr;
}

uint32_t Panel::*PickedColour(int buttonId)
{
    for (const ColourButton& button : ColourButtons) {
        if (button.ButtonId == buttonId) return button.Colour;
    }
    // A null member pointer marks a control that is no pick button; the caller must test for it
    // before applying it to a panel.
    return nullptr;
}

uint32_t WithComponent(uint32_t argb, int shift, uint32_t value)
{
    // Without the limit a large value would spill into the next component. Green set to 300 in
    // 0xFF102030 becomes 255 and gives 0xFF10FF30.
    uint32_t byte = value > 255 ? 255 : value;
    return (argb & ~(uint32_t{0xFF} << shift)) | (byte << shift);
}

uint32_t ColourRefOf(uint32_t argb)
{
    // Red and blue change places and alpha is dropped: 0xFF102030 becomes 0x00302010.
    return ComponentOf(argb, Red) | (ComponentOf(argb, Green) << 8) | (ComponentOf(argb, Blue) << 16);
}

uint32_t ArgbOf(uint32_t colourRef, uint32_t alpha)
{
    // The reverse of ColourRefOf once alpha is supplied: 0x00302010 with alpha 0xFF gives
    // 0xFF102030.
    return (alpha << Alpha) | ((colourRef & 0xFF) << Red) | (((colourRef >> 8) & 0xFF) << Green) |
           (((colourRef >> 16) & 0xFF) << Blue);
}

std::string FontSummary(const LogFontA& font)
{
    // The face name may fill its array without a terminator, so the length is bounded by the
    // array.
    std::string face(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
    // Beyond the face, two commas, a 32-bit height of up to 11 characters, "Bold Italic" and the
    // terminator need 25 bytes.
    char summary[FaceNameBytes + 32];
    // Weights from 600 up count as bold. A plain font of height -12 ends in a comma, as in
    // "face,-12,".
    std::snprintf(summary, sizeof summary, "%s,%ld,%s%s", face.c_str(), static_cast<long>(font.lfHeight),
                  font.lfWeight >= 600 ? "Bold " : "", font.lfItalic != 0 ? "Italic" : "");
    return summary;
}

void WritePanelFields(const Panel& panel, DialogControls& dialog)
{
    for (const PanelField& field : PanelFields) WriteField(field, panel, dialog);
    dialog.SetText(IDC_TEXTURE, panel.TexturePath.c_str());
    dialog.SetText(IDC_FONT, FontSummary(panel.FontFace).c_str());
}

void ReadPanelFields(DialogControls& dialog, Panel& panel)
{
    for (const PanelField& field : PanelFields) ReadField(field, dialog, panel);
}
