/*
 * Moves a 32-bit number to and from a control's text through the shared unsigned decimal
 * conversions, keeping no state.
 */
#include "qbdedit/core/number_box.h"

#include "engine/core/decimal_text.h"
#include "engine/core/dialog_controls.h"

void WriteNumberBox(DialogControls& dialog, int id, uint32_t value)
{
    dialog.SetText(id, UnsignedDecimalText(value).c_str());
}

uint32_t ReadNumberBox(DialogControls& dialog, int id) { return LeadingUnsignedDecimal(dialog.Text(id).c_str()); }
