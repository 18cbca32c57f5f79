/*
 * Checks the shipped data files against the code that reads them and against each other. The
 * key-code table must load whole, with unambiguous names and the keys users need; the panels must
 * survive loading and saving unchanged; and the settings file must name the same panels as the
 * folder holds. Panel names are gathered from the folder at run time, so a new panel file is
 * covered without a change here.
 */
#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"
#include "resident/core/tool_settings.h"

#include "tests/fake_platform.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// The key-code file the programs ship with.
class ShippedKeyCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Table.LoadKeyCodes(DataPath("keycode.ini").c_str()), 0);
        // Comments and blank lines are no skipped lines.
        ASSERT_TRUE(Table.LastLoadReport().IsWhole());
    }
    KeyCodeTable Table;
};

TEST_F(ShippedKeyCodes, EveryNameIsUniqueAndLeadsBackToItsCode)
{
    // A name shared by two codes can lead back to one of them at most, so the check fails for the
    // other.
    for (int code = 0; code < KeyCodeCount; ++code) {
        for (const std::string& name : Table.Code(code).Names) EXPECT_EQ(Table.KeyCodeOf(name.c_str()), code) << name;
    }
}

TEST_F(ShippedKeyCodes, KeysUsersNeedAreOffered)
{
    struct {
        int Code;
        int32_t Flags;
    } expected[] = {
        {0x08, KcOutKey | KcInKey}, {0x09, KcOutKey | KcInKey}, {0x0D, KcOutKey | KcInKey},
        {0x1B, KcOutKey | KcInKey}, {0x20, KcOutKey | KcInKey}, {0x25, KcOutKey | KcInKey},
        {0x41, KcOutKey | KcInKey}, {0x5A, KcOutKey | KcInKey}, {0x30, KcOutKey | KcInKey},
        {0x70, KcOutKey | KcInKey}, {0x87, KcOutKey | KcInKey}, {0xA0, KcOutKey | KcInKey},
        {0xA5, KcOutKey | KcInKey}, {0x5B, KcOutKey | KcInKey}, {0x19, KcOutKey | KcInKey},
        {0x1C, KcOutKey | KcInKey}, {0x1D, KcOutKey | KcInKey}, {0xF0, KcOutKey | KcInKey},
        {0xBA, KcOutKey | KcInKey}, {0xE2, KcOutKey | KcInKey}, {0x60, KcOutKey | KcInKey},
        {0xAD, KcOutKey | KcInKey}, {0xA6, KcOutKey | KcInKey},
    };
    // Masked with the expected flags, so further flags on a key do not fail the test.
    for (const auto& e : expected) EXPECT_EQ(Table.Code(e.Code).Flags & e.Flags, e.Flags) << e.Code;
    for (int code = TabletKeyFirst; code < KeyCodeCount; ++code) {
        // Compared whole, unlike above: a tablet key that also had KcOutKey would fail.
        EXPECT_EQ(Table.Code(code).Flags, KcInKey) << code;
        EXPECT_GT(Table.Code(code).Names.size(), 1u) << code;
    }
    EXPECT_STREQ(Table.KeyName(0x0D), "Enter");
    EXPECT_EQ(Table.KeyCodeOf("0x100"), 256);
}

// Every panel file of the shipped panel folder, by name.
std::set<std::string> ShippedPanelNames()
{
    // A set, so the folder's listing order does not matter and the result can be compared directly
    // with the names in the settings.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath("panel"))) {
        if (entry.path().extension() == ".pnl") names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(ShippedPanels, LoadAndSaveBackByteIdentical)
{
    FakePlatform os;
    std::set<std::string> names = ShippedPanelNames();
    // Without this an empty folder would pass, as the loop below would check nothing.
    ASSERT_GT(names.size(), 2u);
    for (const std::string& name : names) {
        // A new panel for each file, so nothing from the previous load can reach the saved copy.
        Panel panel(os);
        std::string path = DataPath("panel/" + name);
        ASSERT_EQ(panel.LoadPanel(path.c_str()), 0) << name;
        EXPECT_TRUE(panel.LastLoadReport().IsWhole()) << name;
        EXPECT_FALSE(panel.Buttons.empty()) << name;
        // The prefix and the relative path keep the copy apart from the shipped file it is
        // compared with.
        std::string saved = "saved-" + name;
        ASSERT_EQ(panel.SavePanel(saved.c_str()), 0);
        EXPECT_EQ(ReadTestFile(saved), ReadTestFile(path)) << name;
    }
}

// A row whose panel is not shipped shows nothing and beeps; a shipped panel
// without a row is never shown.
TEST(ShippedPanels, EachIsTheShippedTablesAndEachOfItsRowsHasOne)
{
    ToolSettings settings;
    ASSERT_EQ(settings.ReadConfFile(DataPath("qbdconf.ini").c_str()), 0);
    // Several rows may name the same panel; the set holds it once.
    std::set<std::string> used;
    for (const PanelEntry& entry : settings.Entries) used.insert(entry.PanelFile);
    EXPECT_EQ(used, ShippedPanelNames());
}

} // namespace
