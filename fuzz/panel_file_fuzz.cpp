#include "panel.h"

#include "fake_platform.h"

// Whatever a panel file holds, what the editor saves from it must load back to
// a model that saves the same text again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakePlatform os;
    Panel panel(os);
    if (panel.LoadPanelText(reinterpret_cast<const char*>(data), size, "") != 0) return 0;
    std::string saved = panel.PanelText();
    Panel reloaded(os);
    if (reloaded.LoadPanelText(saved.data(), saved.size(), "") != 0) __builtin_trap();
    if (reloaded.PanelText() != saved) __builtin_trap();
    return 0;
}
