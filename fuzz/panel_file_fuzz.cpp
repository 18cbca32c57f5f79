#include "engine/core/panel.h"

#include "tests/fake_platform.h"

// Whatever a panel file holds, what the editor saves from it must load back,
// with no line skipped, to a model that saves the same text again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One pair of panels for the run, as each program has one: reset for
    // every input so that an input alone decides what it loads.
    static FakePlatform os;
    static Panel panel(os);
    static Panel reloaded(os);
    os.LoadedPaths.clear();
    panel.ResetPanel();
    if (panel.LoadPanelText(reinterpret_cast<const char*>(data), size, "") != 0) return 0;
    std::string saved = panel.PanelText();
    reloaded.ResetPanel();
    if (reloaded.LoadPanelText(saved.data(), saved.size(), "") != 0) __builtin_trap();
    if (!reloaded.LastLoadReport().IsWhole()) __builtin_trap();
    if (reloaded.PanelText() != saved) __builtin_trap();
    return 0;
}
