#include "engine/core/key_code_table.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One table for the whole run, as in the programs: reloading it reuses
    // what its lists already hold.
    static KeyCodeTable table;
    static const std::vector<std::string> hexNames = [] {
        std::vector<std::string> names;
        for (int code = 0; code < KeyCodeCount; ++code) names.push_back(HexKeyName(code));
        return names;
    }();
    static std::vector<int> named;
    if (table.LoadKeyCodesText(reinterpret_cast<const char*>(data), size) != 0) return 0;
    // Every code ends with its hex name: compared in full where names from the
    // input come before it, by length alone elsewhere.
    named.clear();
    for (int code = 0; code < KeyCodeCount; ++code) {
        const std::vector<std::string>& names = table.Code(code).Names;
        const std::string& hex = hexNames[static_cast<size_t>(code)];
        if (names.empty() || names.back().size() != hex.size()) __builtin_trap();
        if (names.size() == 1) continue;
        if (names.back() != hex) __builtin_trap();
        named.push_back(code);
    }
    if (named.empty()) return 0;
    // One display name from the input, chosen by the input, leads to its code
    // or to a lower one that shares it: a lookup for each would cost more than
    // the load.
    int code = named[size % named.size()];
    int found = table.KeyCodeOf(table.KeyName(code));
    if (found < 0 || found > code) __builtin_trap();
    return 0;
}
