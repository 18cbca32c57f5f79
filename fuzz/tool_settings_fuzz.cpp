#include "tool_settings.h"

#include "fuzz_input.h"

// Whatever the settings files hold, what the tool writes back from them must
// read in again to settings that write the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteFuzzInput(data, size, "settings");
    ToolSettings settings;
    if (settings.ReadConfFile(path.c_str()) != 0) return 0;
    settings.ReadToolFile(path.c_str());
    settings.KeyDeviceFilter();
    std::string conf = path + ".conf", tool = path + ".tool";
    if (settings.WriteConfFile(conf.c_str()) != 0 || settings.WriteToolFile(tool.c_str()) != 0) __builtin_trap();
    ToolSettings reread;
    if (reread.ReadConfFile(conf.c_str()) != 0 || reread.ReadToolFile(tool.c_str()) != 0) __builtin_trap();
    std::string conf2 = path + ".conf2", tool2 = path + ".tool2";
    if (reread.WriteConfFile(conf2.c_str()) != 0 || reread.WriteToolFile(tool2.c_str()) != 0) __builtin_trap();
    if (ReadFuzzFile(conf) != ReadFuzzFile(conf2) || ReadFuzzFile(tool) != ReadFuzzFile(tool2)) __builtin_trap();
    return 0;
}
