#pragma once
#include "engine/core/key_code_table.h"
#include "engine/core/list_control.h"
#include "engine/core/panel.h"

// The main dialog's lists hold row texts of at most this many bytes.
constexpr size_t MaxRowBytes = 255;

// Caption; "X,Y,Width,Height"; kind with key or menu id and the texture cell.
RowTexts ButtonRow(const PanelButton& button, const KeyCodeTable& keys);
// "name(0x..)" of the input key; the output key with its modifiers or "トグル".
RowTexts KeyRow(const KeyTransEntry& entry, const KeyCodeTable& keys);

// The selection argument of the list fills.
constexpr int KeepSelection = -1;
constexpr int NoSelection = -2;

// Rebuilds a list from the panel. KeepSelection selects the row that was
// first selected before, NoSelection none, a row number that row.
void FillButtonList(const Panel& panel, const KeyCodeTable& keys, ListControl& list, int selection);
void FillKeyList(const Panel& panel, const KeyCodeTable& keys, ListControl& list, int selection);
