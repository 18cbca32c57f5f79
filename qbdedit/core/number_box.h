#pragma once
#include <cstdint>

class DialogControls;

// The editor's boxes show 32-bit values as unsigned decimals and read back
// the digits they begin with: 0 for none, the largest value beyond 32 bits.
void WriteNumberBox(DialogControls& dialog, int id, uint32_t value);
uint32_t ReadNumberBox(DialogControls& dialog, int id);
