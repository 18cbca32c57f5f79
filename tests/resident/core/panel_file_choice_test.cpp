/*
 * Pins the path rules for panel files: which chosen paths count as lying under the base folder's
 * panel subfolder, when .pnl is appended, and how folder and name join into a full path. Letter
 * case is ignored when folders are matched but kept in the results.
 */
#include "resident/core/panel_file_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelFileChoiceTest, OnlyFilesInsideThePanelFolderAreTaken)
{
    struct Case {
        const char* Folder;
        const char* Chosen;
        bool Taken;
        // Path relative to the panel folder, spelled as chosen; compared only when Taken is true.
        const char* Name;
    } cases[] = {
        {"C:\\QB", "C:\\QB\\panel\\notepad.pnl", true, "notepad.pnl"},
        {"C:\\QB", "c:\\qb\\PANEL\\Notepad.pnl", true, "Notepad.pnl"},
        {"C:\\QB", "C:\\QB\\panel\\sub\\deep.pnl", true, "sub\\deep.pnl"},
        {"C:\\QB", "C:\\QB\\panels\\x.pnl", false, ""},      // beside it, merely named alike
        {"C:\\QB", "C:\\QB\\panel2\\x.pnl", false, ""},
        {"C:\\QB", "C:\\QB\\panel\\", false, ""},           // nothing after the folder
        {"C:\\QB", "C:\\QB\\panel", false, ""},
        {"C:\\QB", "D:\\QB\\panel\\x.pnl", false, ""},
        {"C:\\", "C:\\panel\\x.pnl", true, "x.pnl"},         // a drive root ends with its backslash
        {"C:\\ソフト", "C:\\ソフト\\panel\\表.pnl", true, "表.pnl"},
        {"C:\\ソフト", "C:\\ソフト\\PANEL\\x.pnl", true, "x.pnl"},
        {"C:\\ソフト", "C:\\ゾフト\\panel\\x.pnl", false, ""},
    };
    for (const Case& c : cases) {
        std::string name;
        SCOPED_TRACE(c.Chosen);
        EXPECT_EQ(PanelFileInFolder(c.Folder, c.Chosen, &name), c.Taken);
        // What a refused path leaves in name is not pinned here.
        if (c.Taken) {
            EXPECT_EQ(name, c.Name);
        }
    }
}

TEST(PanelFileChoiceTest, ANameWithoutExtensionBecomesAPanelFile)
{
    const struct {
        const char* Name;
        const char* File;
    } cases[] = {
        {"new", "new.pnl"},
        {"new.pnl", "new.pnl"},
        {"NEW.PNL", "NEW.PNL"},         // any case is the panel extension
        {"new.Pnl", "new.Pnl"},
        {"new.txt", "new.txt"},         // an extension the user gave is kept
        {"new.", "new.pnl"},
        {"sub\\new", "sub\\new.pnl"},
        {"sub.v2\\new", "sub.v2\\new.pnl"},  // a dot in a folder is no extension
        {"sub\\new.pnl", "sub\\new.pnl"},
        {"表\\ソ", "表\\ソ.pnl"},           // second bytes that are backslashes
    };
    // In "new." the trailing dot is reused, giving "new.pnl" rather than "new..pnl".
    for (const auto& c : cases) EXPECT_EQ(WithPanelExtension(c.Name), c.File) << c.Name;
}

TEST(PanelFileChoiceTest, InitialFileNameStartsInThePanelFolder)
{
    // No name gives an empty result, not the bare folder path.
    EXPECT_EQ(InitialPanelFileName("C:\\QB", ""), "");
    EXPECT_EQ(InitialPanelFileName("C:\\QB", "sub\\a.pnl"), "C:\\QB\\panel\\sub\\a.pnl");
    EXPECT_EQ(InitialPanelFileName("C:\\", "a.pnl"), "C:\\panel\\a.pnl");
    // The last byte of 表 equals a backslash in Shift-JIS; taking it for a separator would give
    // "C:\表panel".
    EXPECT_EQ(PanelFolderPath("C:\\表"), "C:\\表\\panel");
}

}  // namespace
