#pragma once
#include "engine/core/dialog_controls.h"
#include "engine/core/panel.h"

#include <cstdint>
#include <string>

// The panel-wide properties of the main dialog: one table of control, model
// field and conversion, walked in both directions.
enum PanelFieldKind { FieldNumber, FieldCheck, FieldComponent };

struct PanelField {
    int ControlId;
    PanelFieldKind Kind;
    int32_t Panel::*Number;   // FieldNumber, FieldCheck
    uint32_t Panel::*Colour;  // FieldComponent
    int Shift;                // FieldComponent: 16 red, 8 green, 0 blue, 24 alpha
};

// The editable field of a box or check box, or none.
const PanelField* FindPanelField(int controlId);

// The colour that a "選択" button picks, or none.
uint32_t Panel::*PickedColour(int buttonId);

// A colour with one component replaced, taken as 255 when above.
uint32_t WithComponent(uint32_t argb, int shift, uint32_t value);

// Between ARGB and the system's 0x00BBGGRR colours; alpha comes from outside.
uint32_t ColourRefOf(uint32_t argb);
uint32_t ArgbOf(uint32_t colourRef, uint32_t alpha);

// "face,height,Bold Italic" of the font box.
std::string FontSummary(const LogFontA& font);

// Every control of the table, the texture box and the font box from the panel.
void WritePanelFields(const Panel& panel, DialogControls& dialog);
// Every box and check box of the table into the panel.
void ReadPanelFields(DialogControls& dialog, Panel& panel);
