#include "panel.h"

#include "fake_platform.h"
#include "fuzz_input.h"

// Whatever a panel file holds, what the editor saves from it must load back to
// a model that saves the same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteFuzzInput(data, size, "panel");
    FakePlatform os;
    Panel panel(os);
    if (panel.LoadPanel(path.c_str()) != 0) return 0;
    std::string first = path + ".first";
    std::string second = path + ".second";
    if (panel.SavePanel(first.c_str()) != 0) __builtin_trap();
    Panel reloaded(os);
    if (reloaded.LoadPanel(first.c_str()) != 0) __builtin_trap();
    if (reloaded.SavePanel(second.c_str()) != 0) __builtin_trap();
    if (ReadFuzzFile(first) != ReadFuzzFile(second)) __builtin_trap();
    return 0;
}
