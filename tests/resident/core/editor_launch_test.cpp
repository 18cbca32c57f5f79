/*
 * Checks how the editor's path, its command line and a row's panel path are built, as plain
 * strings with no program started.
 */
#include "resident/core/editor_launch.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorLaunchTest, EditorBesideTheToolWithTheQuotedFullPath)
{
    EXPECT_EQ(EditorProgramPath("C:\\Program Files\\QB\\quillboard.exe"), "C:\\Program Files\\QB\\qbdedit.exe");
    // In Shift-JIS the second byte of ソ is 0x5C, the code of the backslash, and the folder must
    // still come through unchanged.
    EXPECT_EQ(EditorProgramPath("C:\\ソフト\\quillboard.exe"), "C:\\ソフト\\qbdedit.exe");
    EXPECT_EQ(EditorCommandLine("C:\\Program Files\\QB\\panel\\my panel.pnl"),
              "qbdedit.exe \"C:\\Program Files\\QB\\panel\\my panel.pnl\"");
    EXPECT_EQ(RowPanelPath("sub\\a.pnl"), "panel\\sub\\a.pnl");
}

}  // namespace
