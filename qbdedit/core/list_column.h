#pragma once

class DialogControls;
class ListControl;
class Panel;

// The main dialog's right column: its controls and its two lists.
struct ListColumn {
    DialogControls& Dialog;
    ListControl& Buttons;
    ListControl& Keys;
};

// Delete, up and down follow the selected button row, key delete the
// selected key row.
void UpdateListButtons(const Panel& panel, ListColumn& column);
