/*
 * Collects codes by their flag bits, cutting lastCode to the table's end; a negative lastCode
 * gives an empty list.
 */
#include "engine/core/offered_keys.h"

std::vector<int> OfferedKeyCodes(const KeyCodeTable& table, int32_t offerBit, int lastCode)
{
    std::vector<int> codes;
    if (lastCode >= KeyCodeCount) lastCode = KeyCodeCount - 1;
    for (int code = 0; code <= lastCode; ++code) {
        if ((table.Code(code).Flags & offerBit) != 0) codes.push_back(code);
    }
    return codes;
}
