/*
 * Tests the picker that walks from a list of windows down through their menus to a command id.
 * FakeMenuSource answers its questions from maps, so a test can make menus vanish or items
 * unreadable between two calls. Rows lists the current level, and DoubleClick takes a row value
 * and either goes one level deeper or reports a chosen command. Back climbs one level, and a
 * Refill answer means the rows have to be fetched again. What a row value means depends on the
 * depth: a window handle at the top, an item position or a shifted command id below.
 */
#include "qbdedit/core/menu_picker.h"

#include <gtest/gtest.h>

#include <map>

namespace {

WindowHandle Window(uintptr_t n) { return reinterpret_cast<WindowHandle>(n); }
MenuHandle Menu(uintptr_t n) { return reinterpret_cast<MenuHandle>(n); }

// Menus are numbered handles holding their items; handles not listed are not menus.
class FakeMenuSource : public MenuSource {
public:
    std::vector<TopWindow> TopLevelWindows() override { return Windows; }
    MenuHandle MenuBarOf(WindowHandle window) override
    {
        auto bar = Bars.find(window);
        // A window without a bar yields a null handle, which ItemCount below answers with -1
        // unless a test lists it as a menu.
        return bar != Bars.end() ? bar->second : nullptr;
    }
    int ItemCount(MenuHandle menu) override
    {
        auto items = Menus.find(menu);
        return items != Menus.end() ? static_cast<int>(items->second.size()) : -1;
    }
    bool ReadItem(MenuHandle menu, int position, MenuItem* item) override
    {
        auto items = Menus.find(menu);
        if (items == Menus.end() || position < 0 || position >= static_cast<int>(items->second.size())) return false;
        // Only the presence of the key counts, not the bool stored with it. On each failure the
        // caller's item is left untouched.
        if (Unreadable.count({menu, position}) != 0) return false;
        *item = items->second[static_cast<size_t>(position)];
        return true;
    }

    std::vector<TopWindow> Windows;
    std::map<WindowHandle, MenuHandle> Bars;
    std::map<MenuHandle, std::vector<MenuItem>> Menus;
    std::map<std::pair<MenuHandle, int>, bool> Unreadable;
};

// Builds a window that passes each condition for being listed, so a test can switch off a single
// one and see it drop out.
TopWindow Listable(uintptr_t n, const char* exe, const char* title)
{
    TopWindow window;
    window.Window = Window(n);
    window.Exists = window.Visible = window.Captioned = window.HasMenuBar = window.ExeKnown = true;
    window.ExeName = exe;
    window.Title = title;
    return window;
}

MenuItem Item(const char* text, uint32_t id, MenuHandle sub = nullptr, bool separator = false)
{
    MenuItem item;
    item.Text = text;
    item.CommandId = id;
    item.SubMenu = sub;
    item.Separator = separator;
    return item;
}

std::vector<std::string> Texts(const std::vector<PickerRow>& rows)
{
    std::vector<std::string> texts;
    for (const PickerRow& row : rows) texts.push_back(row.Name + "|" + row.Info);
    return texts;
}

TEST(MenuPickerTest, WindowListHasEachApplicationOnceWithItsTopmostMenuWindow)
{
    FakeMenuSource source;
    TopWindow hidden = Listable(1, "hidden.exe", "h"), bare = Listable(2, "bare.exe", "b"),
              plain = Listable(3, "plain.exe", "p"), gone = Listable(4, "gone.exe", "g"),
              nameless = Listable(5, "", "n");
    hidden.Visible = false;
    bare.HasMenuBar = false;
    plain.Captioned = false;
    gone.Exists = false;
    nameless.ExeKnown = false;
    source.Windows = {hidden, Listable(10, "notepad.exe", "無題 - メモ帳"), bare, plain, gone, nameless,
                      Listable(11, "NOTEPAD.EXE", "second"), Listable(12, "mspaint.exe", "ペイント")};
    MenuPicker picker;
    std::vector<PickerRow> rows = picker.Rows(source);
    // The five altered windows each fail one condition. NOTEPAD.EXE counts as the same application
    // as notepad.exe, and the first in the list wins, so its title and handle 10 are shown.
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"notepad.exe|無題 - メモ帳", "mspaint.exe|ペイント"}));
    EXPECT_EQ(rows[0].Value, 10u);
}

// Window 10 has menu bar 100, whose items open menus 200 and 300. Menu 300 mixes odd ids with an
// unreadable item at position 1.
class MenuWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.Windows = {Listable(10, "notepad.exe", "メモ帳")};
        source.Bars = {{Window(10), Menu(100)}};
        source.Menus = {
            {Menu(100), {Item("ファイル(&F)", 0, Menu(200)), Item("編集(&E)", 0, Menu(300))}},
            {Menu(200), {Item("新規(&N)\tCtrl+N", 40001), Item("", 0, nullptr, true), Item("終了(&X)", 40002)}},
            {Menu(300),
             {Item("元に戻す(&U)", 0x10000), Item("読めない", 5), Item("無効", 0), Item("大きい", 0x80000000)}},
        };
        source.Unreadable = {{{Menu(300), 1}, true}};
    }
    FakeMenuSource source;
    MenuPicker picker;
    uint32_t chosen = 0;
};

TEST_F(MenuWalkTest, DescendsChoosesAndGoesBack)
{
    EXPECT_EQ(picker.DoubleClick(10, &chosen), MenuPicker::Answer::Refill);
    EXPECT_EQ(Texts(picker.Rows(source)), (std::vector<std::string>{"ファイル(&F)|次の階層へ", "編集(&E)|次の階層へ"}));
    EXPECT_EQ(picker.DoubleClick(0, &chosen), MenuPicker::Answer::Refill);
    std::vector<PickerRow> rows = picker.Rows(source);
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"新規(&N)\tCtrl+N|ID=40001", "|------", "終了(&X)|ID=40002"}));
    // Commands are shifted by CommandRowBase so that they cannot be confused with positions. The
    // separator below keeps its plain position, 1.
    EXPECT_EQ(rows[0].Value, 40001u + CommandRowBase);
    EXPECT_EQ(rows[1].Value, 1u);
    EXPECT_EQ(picker.DoubleClick(rows[2].Value, &chosen), MenuPicker::Answer::Chosen);
    // The shift is taken off again: the row value 40002 + CommandRowBase gives back 40002.
    EXPECT_EQ(chosen, 40002u);

    EXPECT_EQ(picker.Back(), MenuPicker::Answer::Refill);
    // Back at the menu bar, position 1 is the second item, which opens menu 300.
    EXPECT_EQ(picker.DoubleClick(1, &chosen), MenuPicker::Answer::Refill);
    // An item that cannot be read gets no row, the items after it do; a
    // command id 0 is no command.
    EXPECT_EQ(Texts(picker.Rows(source)),
              (std::vector<std::string>{"元に戻す(&U)|ID=65536", "無効|------", "大きい|ID=2147483648"}));
    EXPECT_EQ(picker.Back(), MenuPicker::Answer::Refill);
    EXPECT_EQ(picker.Back(), MenuPicker::Answer::Refill);
    // Two steps back lead from menu 300 over the menu bar to the window list, where a further one
    // has nothing to leave.
    EXPECT_EQ(picker.Depth(), 0u);
    EXPECT_EQ(picker.Back(), MenuPicker::Answer::Nothing);
}

TEST_F(MenuWalkTest, SeparatorsVanishedWindowsAndForeignMenusGiveEmptyLevels)
{
    picker.DoubleClick(10, &chosen);
    picker.DoubleClick(0, &chosen);
    EXPECT_EQ(picker.DoubleClick(1, &chosen), MenuPicker::Answer::Refill);  // the separator row
    // A separator's value is a position like that of a submenu, so the picker goes down into it
    // and finds no menu there.
    EXPECT_TRUE(picker.Rows(source).empty());
    picker.Back();
    EXPECT_EQ(picker.Rows(source).size(), 3u);

    source.Menus.erase(Menu(100));  // another process's menu bar: no call accepts it
    // The picker is inside menu 200, which still exists. The rows are empty all the same because
    // the path is followed from the menu bar on each call.
    EXPECT_TRUE(picker.Rows(source).empty());
    source.Bars.clear();  // the window went away
    EXPECT_TRUE(picker.Rows(source).empty());
}

TEST_F(MenuWalkTest, WindowHandlesAtDepthZeroOpenTheMenuBarWhateverTheirValue)
{
    source.Windows = {Listable(5000, "big.exe", "big")};
    source.Bars = {{Window(5000), Menu(100)}};
    // The answer is Refill and not Chosen: at depth zero even a large value is a handle, never a
    // command id.
    EXPECT_EQ(picker.DoubleClick(5000, &chosen), MenuPicker::Answer::Refill);
    EXPECT_EQ(picker.Rows(source).size(), 2u);
    picker.Reset();
    EXPECT_EQ(picker.Depth(), 0u);
}

TEST_F(MenuWalkTest, TheWalkStopsDescendingAtItsLimit)
{
    // A menu holding itself: as deep as anyone cares to go.
    source.Menus[Menu(400)] = {Item("深い", 0, Menu(400))};
    source.Bars = {{Window(10), Menu(400)}};
    picker.DoubleClick(10, &chosen);
    // The first double click has already reached depth 1, so this loop adds MenuPathLimit - 1
    // levels and ends exactly at the limit.
    for (size_t depth = 1; depth < MenuPathLimit; ++depth) EXPECT_EQ(picker.DoubleClick(0, &chosen), MenuPicker::Answer::Refill);
    EXPECT_EQ(picker.Depth(), MenuPathLimit);
    EXPECT_EQ(picker.DoubleClick(0, &chosen), MenuPicker::Answer::Nothing);
    EXPECT_EQ(picker.Depth(), MenuPathLimit);
    // The refused click leaves the path intact: the rows can still be read and Back still works.
    EXPECT_EQ(Texts(picker.Rows(source)), (std::vector<std::string>{"深い|次の階層へ"}));
    EXPECT_EQ(picker.Back(), MenuPicker::Answer::Refill);
}

TEST_F(MenuWalkTest, CommandIdsThatWouldWrapTheRowValueAreNotOffered)
{
    // Only where row values are 32 bits wide can the largest id overflow once CommandRowBase is
    // added. It must then get the text of a row without a command. On wider platforms the id is 0
    // and the test is skipped.
    source.Menus[Menu(200)] = {Item("huge", static_cast<uint32_t>(UINTPTR_MAX > UINT32_MAX ? 0 : UINT32_MAX))};
    picker.DoubleClick(10, &chosen);
    picker.DoubleClick(0, &chosen);
    if (UINTPTR_MAX > UINT32_MAX) GTEST_SKIP() << "row values are wider than command ids here";
    EXPECT_EQ(Texts(picker.Rows(source)), (std::vector<std::string>{"huge|------"}));
}

}  // namespace
