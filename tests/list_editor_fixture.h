/*
 * Sets up the list editors for a test: the real panel, key table and editors, joined to a fake
 * platform, fake dialogs and fake lists. A test gives Dialogs a function for each dialog it
 * expects; when an editor opens that dialog, the function runs in its place and its return value
 * becomes the dialog's result.
 */
#pragma once
#include "engine/core/key_code_table.h"
#include "engine/core/list_control.h"
#include "engine/core/panel.h"
#include "qbdedit/core/button_list_editor.h"
#include "qbdedit/core/editor.h"
#include "qbdedit/core/editor_dialogs.h"
#include "qbdedit/core/key_list_editor.h"
#include "qbdedit/core/list_column.h"
#include "tests/fake_dialog_controls.h"
#include "tests/fake_editor_platform.h"
#include "tests/fake_platform.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <functional>

// Each dialog runs the test's own steps in place of the user and answers
// what the test says.
class FakeEditorDialogs : public EditorDialogs {
public:
    int RunButtonDialog(ButtonListEditor&, WindowHandle owner, bool previewChecked) override
    {
        PreviewChecks.push_back(previewChecked);
        return Run(owner, ButtonDialog);
    }
    int RunKeyTransDialog(KeyListEditor&, WindowHandle owner) override { return Run(owner, KeyTransDialog); }
    int RunKeyInput(WindowHandle owner) override { return Run(owner, KeyInput); }
    int RunMenuPicker(WindowHandle owner) override { return Run(owner, MenuPicker); }

    // A dialog left without a function answers -1.
    std::function<int()> ButtonDialog, KeyTransDialog, KeyInput, MenuPicker;
    std::vector<WindowHandle> Owners;
    std::vector<bool> PreviewChecks;  // what each button dialog was handed

private:
    int Run(WindowHandle owner, const std::function<int()>& dialog)
    {
        // The owner is noted before the steps run, so when one dialog opens another, Owners lists
        // them in the order of opening.
        Owners.push_back(owner);
        return dialog ? dialog() : -1;
    }
};

// The editor with fakes around it, a small key table and a shown preview.
class ListEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each line holds a key code, then a number and one or more names; code 13, for example,
        // has both Enter and Return.
        WriteTestFile("list-keys.ini", "13=3,Enter,Return\r\n16=1,Shift\r\n27=3,Esc\r\n65=3,A\r\n66=1,B\r\n"
                                       "112=1,F1\r\n256=2,Tablet1\r\n");
        // A failed load ends the setup here, and the test body is then not run.
        ASSERT_EQ(Keys.LoadKeyCodes("list-keys.ini"), 0);
        ThePanel.SetVisible(false, false);
        ThePanel.CreatePanelWindow();
        ThePanel.SetVisible(true, false);
        // Creating and showing the panel may record moves; clearing them leaves a test only those
        // it causes itself.
        Os.Moves.clear();
    }

    // Returns the new button's index in the panel; x is written straight into the button.
    int AddButton(const char* caption, int32_t x)
    {
        int index = ThePanel.AddButton(caption);
        ThePanel.Buttons[index].X = x;
        return index;
    }

    // Members are built in this order and destroyed in reverse. Those taken by reference must stay
    // above their users: Os before ThePanel, ThePanel before TheEditor, and the lists before
    // Column.
    FakePlatform Os;
    Panel ThePanel{Os};
    KeyCodeTable Keys;
    FakeEditorPlatform EditorOs;
    Editor TheEditor{ThePanel, EditorOs};
    FakeEditorDialogs Dialogs;
    ButtonListEditor ButtonLists{TheEditor, ThePanel, Keys, Dialogs};
    KeyListEditor KeyLists{TheEditor, ThePanel, Keys, EditorOs, Dialogs};
    FakeDialog Main;
    FakeList Buttons, KeyRows;
    ListColumn Column{Main, Buttons, KeyRows};
};
