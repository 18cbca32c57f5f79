#pragma once
#include "engine/core/cp932_text.h"
#include "engine/core/platform.h"

#include <cstddef>
#include <string>

// The controls of a dialog as the programs' window-free parts read and write them.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual WindowHandle Window() = 0;
    virtual std::string Text(int id) = 0;
    virtual void SetText(int id, const char* text) = 0;
    virtual bool Checked(int id) = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    // Checks one button of the ids first to last and unchecks the others.
    virtual void CheckRadioButton(int first, int last, int checked) = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    virtual void SetCaption(const char* text) = 0;
    // Appends an item to a combo box's list.
    virtual void AddListItem(int id, const char* text) = 0;
    // A message to the dialog itself, handled once the current one returned.
    virtual void Post(unsigned message) = 0;

    // At most maxBytes of a text, as a buffer of that size takes it, without
    // splitting a double-byte character.
    std::string LimitedText(int id, size_t maxBytes) { return TruncateCp932(Text(id).c_str(), maxBytes); }
};
