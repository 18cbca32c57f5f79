#include "key_code_table.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteFuzzInput(data, size, "keycodes");
    static KeyCodeTable table;
    if (table.LoadKeyCodes(path.c_str()) != 0) return 0;
    for (int code = 0; code < KeyCodeCount; ++code) {
        // Every display name leads to its code, or to a lower one that shares it.
        int found = table.KeyCodeOf(table.KeyName(code));
        if (found < 0 || found > code) __builtin_trap();
        if (table.Code(code).Names.back() != HexKeyName(code)) __builtin_trap();
    }
    return 0;
}
