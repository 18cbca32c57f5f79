/*
 * Checks how the subpixel order for ClearType is chosen, applied, saved and put back, using a fake
 * system that records each smoothing set and counts repaints. A refresh combines the mode in the
 * settings with the screen rotation and either sets one order and repaints once, or leaves the
 * system alone. Saving copies the system's current order into SavedSmoothing, and restoring sets
 * that copy again, so a restore has an effect only after a save that could read the order. The
 * settings are read at each refresh, so tests change them between calls.
 */
#include "resident/core/cleartype_refresh.h"

#include "tests/fake_font_smoothing.h"

#include <gtest/gtest.h>

namespace {

using Set = FakeFontSmoothing::SmoothingSet;

class ClearTypeRefreshTest : public ::testing::Test {
protected:
    FakeFontSmoothing Os;
    ToolSettings Settings;
    ClearTypeRefresh Refresh{Os, Settings};
};

TEST(ClearTypeRefresh, OrientationFollowsModeAndRotation)
{
    const uint32_t none = 99;
    // Rotation 2 swaps the two orders: CtStandard gives SmoothingBgr there and CtReverse gives
    // SmoothingRgb. Rotations 1, 3 and 4 set nothing in either mode, and neither do CtNone or mode
    // values outside the known ones.
    struct {
        int32_t Mode;
        uint32_t Rotation;
        uint32_t Expected;  // none: nothing is set
    } cases[] = {
        {CtStandard, 0, SmoothingRgb}, {CtStandard, 2, SmoothingBgr}, {CtReverse, 0, SmoothingBgr},
        {CtReverse, 2, SmoothingRgb},  {CtStandard, 1, none},         {CtStandard, 3, none},
        {CtReverse, 1, none},          {CtReverse, 3, none},          {CtStandard, 4, none},
        {CtNone, 0, none},             {CtNone, 2, none},             {3, 0, none},
        {-1, 2, none},
    };
    for (const auto& c : cases) {
        // Fresh fakes for each row, so the recorded sets and the repaint count belong to that row
        // alone.
        FakeFontSmoothing os;
        ToolSettings settings;
        settings.ClearTypeMode = c.Mode;
        os.Rotation = c.Rotation;
        ClearTypeRefresh refresh(os, settings);
        refresh.RefreshClearType(true);
        if (c.Expected == none) {
            EXPECT_TRUE(os.SmoothingSets.empty()) << c.Mode << " at " << c.Rotation;
            EXPECT_EQ(os.Repaints, 0) << c.Mode << " at " << c.Rotation;
        } else {
            EXPECT_EQ(os.SmoothingSets, (std::vector<Set>{{c.Expected, true}})) << c.Mode << " at " << c.Rotation;
            EXPECT_EQ(os.Repaints, 1) << c.Mode << " at " << c.Rotation;
        }
    }
}

TEST_F(ClearTypeRefreshTest, TurningTheScreenUpsideDownAndBackFlipsTheOrder)
{
    Settings.ClearTypeMode = CtStandard;
    Refresh.RefreshClearType(true);
    Os.Rotation = RotationUpsideDown;
    Refresh.RefreshClearType(true);
    EXPECT_EQ(Os.Smoothing, SmoothingBgr);
    Os.Rotation = RotationNormal;
    Refresh.RefreshClearType(true);
    EXPECT_EQ(Os.Smoothing, SmoothingRgb);
    EXPECT_EQ(Os.SmoothingSets.size(), 3u);
    EXPECT_EQ(Os.Repaints, 3);
}

TEST_F(ClearTypeRefreshTest, UnreadableDisplayModeOrMissingRotationChangesNothing)
{
    Settings.ClearTypeMode = CtReverse;
    Os.DisplayModeReadable = false;
    Refresh.RefreshClearType(true);
    Os.DisplayModeReadable = true;
    // The mode is readable again here, so only the missing rotation can stop the second refresh.
    Os.ReportsRotation = false;
    Refresh.RefreshClearType(true);
    EXPECT_TRUE(Os.SmoothingSets.empty());
    EXPECT_EQ(Os.Repaints, 0);
}

TEST_F(ClearTypeRefreshTest, ProfileIsUpdatedOnlyWhenAllowedAndAskedFor)
{
    Settings.ClearTypeMode = CtStandard;
    // The profile is updated when Registry is nonzero and the caller allows it: -5 counts as on,
    // while 1 with Allowed false still only broadcasts.
    struct {
        int32_t Registry;
        bool Allowed;
        bool UpdateProfile;
    } cases[] = {
        {1, true, true}, {1, false, false}, {0, true, false}, {0, false, false}, {-5, true, true},
    };
    for (const auto& c : cases) {
        Settings.ClearTypeRegistry = c.Registry;
        Os.SmoothingSets.clear();
        Refresh.RefreshClearType(c.Allowed);
        EXPECT_EQ(Os.SmoothingSets, (std::vector<Set>{{SmoothingRgb, c.UpdateProfile}}))
            << c.Registry << " " << c.Allowed;
    }
}

TEST_F(ClearTypeRefreshTest, RestoreDoesNothingBeforeAnythingWasSaved)
{
    // -1 means that nothing has been saved yet.
    EXPECT_EQ(Refresh.SavedSmoothing, -1);
    Refresh.RestoreSmoothing();
    EXPECT_TRUE(Os.SmoothingSets.empty());
    EXPECT_EQ(Os.Repaints, 0);
}

TEST_F(ClearTypeRefreshTest, CancelledTryOutPutsBackTheOrderFromTheDialogsOpening)
{
    Settings.ClearTypeMode = CtStandard;
    // Differs from what CtStandard sets, so the restore is visible.
    Os.Smoothing = SmoothingBgr;
    Refresh.SaveSmoothing();
    EXPECT_EQ(Refresh.SavedSmoothing, static_cast<int32_t>(SmoothingBgr));
    Refresh.RefreshClearType(false);
    EXPECT_EQ(Os.Smoothing, SmoothingRgb);
    Refresh.RestoreSmoothing();
    // Restoring only broadcasts, whatever the registry option says.
    EXPECT_EQ(Os.SmoothingSets, (std::vector<Set>{{SmoothingRgb, false}, {SmoothingBgr, false}}));
    EXPECT_EQ(Os.Repaints, 2);
    // The saved value is never cleared: a second restore sets it again.
    Refresh.RestoreSmoothing();
    EXPECT_EQ(Os.SmoothingSets.size(), 3u);
}

TEST_F(ClearTypeRefreshTest, FailedReadKeepsTheSavedValue)
{
    Os.SmoothingReadable = false;
    Refresh.SaveSmoothing();
    EXPECT_EQ(Refresh.SavedSmoothing, -1);
    Os.SmoothingReadable = true;
    Os.Smoothing = SmoothingBgr;
    Refresh.SaveSmoothing();
    Os.SmoothingReadable = false;
    // Had the failed read below stored anything, SavedSmoothing would change from SmoothingBgr to
    // this value.
    Os.Smoothing = SmoothingRgb;
    Refresh.SaveSmoothing();
    EXPECT_EQ(Refresh.SavedSmoothing, static_cast<int32_t>(SmoothingBgr));
}

} // namespace
