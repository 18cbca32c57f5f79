#pragma once
#include "engine/core/platform.h"

#include <string>

// The controls of a dialog as the window-free editor reads and writes them.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual WindowHandle Window() = 0;
    virtual std::string Text(int id) = 0;
    virtual void SetText(int id, const char* text) = 0;
    virtual bool Checked(int id) = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    virtual void SetCaption(const char* text) = 0;
};
