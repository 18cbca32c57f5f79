#include "resident/core/tool_settings.h"

// Whatever the settings files hold, what the tool writes back from them must
// read in again, with no line skipped, to settings that write the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    ToolSettings settings;
    if (settings.ReadConfText(text, size) != 0) return 0;
    settings.ReadToolText(text, size);
    settings.KeyDeviceFilter();
    std::string conf = settings.ConfText();
    std::string tool = settings.ToolText();
    ToolSettings reread;
    if (reread.ReadConfText(conf.data(), conf.size()) != 0 || reread.ReadToolText(tool.data(), tool.size()) != 0) {
        __builtin_trap();
    }
    if (!reread.ConfReadReport().IsWhole() || !reread.ToolReadReport().IsWhole()) __builtin_trap();
    if (reread.ConfText() != conf || reread.ToolText() != tool) __builtin_trap();
    return 0;
}
