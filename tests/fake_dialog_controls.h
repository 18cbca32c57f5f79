#pragma once
#include "engine/core/dialog_controls.h"
#include "engine/core/list_control.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A dialog's controls as texts and check marks. Like a real box, a change of
// a text notifies OnChange, also while the program itself fills the box.
class FakeDialog : public DialogControls {
public:
    WindowHandle Window() override { return Handle; }
    std::string Text(int id) override { return Texts[id]; }
    void SetText(int id, const char* text) override
    {
        Texts[id] = text;
        if (OnChange) OnChange(id);
    }
    bool Checked(int id) override { return Checks[id]; }
    void SetChecked(int id, bool checked) override { Checks[id] = checked; }
    void CheckRadioButton(int first, int last, int checked) override
    {
        for (int id = first; id <= last; ++id) Checks[id] = id == checked;
    }
    void SetEnabled(int id, bool enabled) override { Enabled[id] = enabled; }
    void SetCaption(const char* text) override { Captions.push_back(text); }
    void AddListItem(int id, const char* text) override { ListItems[id].push_back(text); }
    void Post(unsigned message) override { Posted.push_back(message); }

    WindowHandle Handle = reinterpret_cast<WindowHandle>(0x103);
    std::map<int, std::string> Texts;
    std::map<int, bool> Checks;
    std::map<int, bool> Enabled;
    std::vector<std::string> Captions;
    std::map<int, std::vector<std::string>> ListItems;
    std::vector<unsigned> Posted;
    std::function<void(int id)> OnChange;
};

// A list view as rows of texts and one selected row.
class FakeList : public ListControl {
public:
    void SetRows(const std::vector<RowTexts>& rows) override
    {
        Rows = rows;
        Selected = -1;
    }
    int FirstSelected() override { return Selected; }
    void Select(int row) override { Selected = row; }

    std::vector<RowTexts> Rows;
    int Selected = -1;
};
