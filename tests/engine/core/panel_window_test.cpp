/*
 * Runs a Panel against a fake platform that records the calls made to it, then compares the
 * recordings and the panel's fields after showing, placing, dragging, fading, messages and DPI
 * changes. Mostly the window handle is a made-up number stored straight into the panel; only a few
 * tests go through CreatePanelWindow. A new panel counts as visible and is 64 by 64. Recordings
 * add up over a test, so a test that needs a hidden start calls StartHidden, and the tables of
 * cases build a fresh platform and panel per row.
 */
#include "engine/core/panel.h"

#include "engine/core/window_messages.h"
#include "tests/fake_platform.h"
#include "tests/sent_keys.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Moved = FakePlatform::Moved;
using WindowValue = FakePlatform::WindowValue;

// Only stored and compared, so it need not be a real handle.
const WindowHandle TheWindow = reinterpret_cast<WindowHandle>(0x4D0);
// The extended style of an opaque panel. WsExLayered is the flag that comes and goes with the
// opacity.
const uint32_t OpaqueStyle = WsExTopmost | WsExToolWindow | WsExNoActivate;

class PanelWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ThePanel.Window = TheWindow; }

    // Hidden with nothing recorded yet, as a program has its panel before showing it.
    void StartHidden()
    {
        // A new panel counts as visible, so this first hide is a change and reaches the platform;
        // its entry is dropped so that a test can compare Shows from empty.
        ThePanel.SetVisible(false, false);
        Os.Shows.clear();
    }

    // Declared before the panel so that it is built first and destroyed last: the panel calls the
    // platform from its destructor too.
    FakePlatform Os;
    Panel ThePanel{Os};
};

// The panel starts visible, so the refused wish to show becomes one hide call. The second wish
// finds the panel already hidden and adds nothing.
TEST_F(PanelWindowTest, PanelWithoutAPositiveSizeIsNeverShown)
{
    const int32_t sizes[][2] = {{0, 64}, {64, 0}, {-5, 64}};
    for (const auto& size : sizes) {
        FakePlatform os;
        Panel panel{os};
        panel.Window = TheWindow;
        panel.Width = size[0];
        panel.Height = size[1];
        panel.SetVisible(true, true);
        EXPECT_FALSE(panel.IsVisible());
        EXPECT_EQ(os.Shows, (std::vector<FakePlatform::Shown>{{TheWindow, false}}));
        panel.SetVisible(true, true);
        EXPECT_EQ(os.Shows.size(), 1u);
        EXPECT_TRUE(os.Moves.empty());
    }
}

// Showing makes one show call and one move, because the position is applied at that moment. Hiding
// makes a show call with false and no move, and repeating the current state makes neither.
TEST_F(PanelWindowTest, ShowingActsOnlyOnAChange)
{
    StartHidden();
    ThePanel.SetVisible(true, true);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(Os.Shows, (std::vector<FakePlatform::Shown>{{TheWindow, true}}));
    EXPECT_EQ(Os.Moves.size(), 1u);

    ThePanel.SetVisible(true, true);
    EXPECT_EQ(Os.Shows.size(), 1u);
    EXPECT_EQ(Os.Moves.size(), 1u);

    ThePanel.SetVisible(false, true);
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_EQ(Os.Shows.back(), (FakePlatform::Shown{TheWindow, false}));
    EXPECT_EQ(Os.Moves.size(), 1u);
}

TEST_F(PanelWindowTest, WithoutAWindowShowingOnlyRecordsTheWish)
{
    // With no handle the state still changes, but nothing is sent to the platform. Hiding first
    // makes the later call with true a real change.
    ThePanel.Window = nullptr;
    ThePanel.SetVisible(false, true);
    ThePanel.SetVisible(true, true);
    ThePanel.ApplyPosition(true);
    ThePanel.MoveBy(5, 5);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_TRUE(Os.Shows.empty());
    EXPECT_TRUE(Os.Moves.empty());
    EXPECT_EQ(ThePanel.LastPenX, -100);
}

// A starting place and size with the place expected after ApplyPosition. Rows with FixPos set or
// Clamp false expect their X and Y back, even outside the work area.
struct PlaceCase {
    const char* Name;
    int32_t X, Y, Width, Height;
    int32_t FixPos;
    bool Clamp;
    int32_t PlacedX, PlacedY;
};

// Work area left 10, top 40, right 1024, bottom 768.
const PlaceCase PlaceCases[] = {
    {"inside", 100, 100, 64, 64, 0, true, 100, 100},
    {"past the right edge", 1000, 100, 64, 64, 0, true, 960, 100},
    {"past the bottom edge", 100, 750, 64, 64, 0, true, 100, 704},
    {"left of the left edge", -30, 100, 64, 64, 0, true, 10, 100},
    {"above the top edge", 100, 0, 64, 64, 0, true, 100, 40},
    {"beyond the bottom right corner", 2000, 2000, 64, 64, 0, true, 960, 704},
    {"larger than the work area", 300, 300, 2000, 1000, 0, true, 10, 40},
    {"at the end of the coordinate range", INT32_MAX - 10, INT32_MIN, 64, 64, 0, true, 960, 40},
    {"fixed", 1000, 750, 64, 64, 1, true, 1000, 750},
    {"not clamped", 1000, -30, 64, 64, 0, false, 1000, -30},
};

// The furthest left is 1024 - 64 = 960 and the furthest top 768 - 64 = 704. For a panel larger
// than the area these limits fall outside it, 1024 - 2000 = -976, and the left and top edges win,
// giving 10 and 40. In the row near INT32_MAX, X plus the width does not fit 32 bits, so the
// clamping must not depend on that sum.
TEST_F(PanelWindowTest, ApplyPositionKeepsThePanelInsideTheWorkArea)
{
    for (const PlaceCase& c : PlaceCases) {
        SCOPED_TRACE(c.Name);
        FakePlatform os;
        os.WorkArea = Rect{10, 40, 1024, 768};
        Panel panel{os};
        panel.Window = TheWindow;
        panel.X = c.X;
        panel.Y = c.Y;
        panel.Width = c.Width;
        panel.Height = c.Height;
        panel.FixPos = c.FixPos;
        // Values other than -100, so that the checks below can tell a reset from a pen position
        // left alone.
        panel.LastPenX = 5;
        panel.LastPenY = 6;

        panel.ApplyPosition(c.Clamp);
        EXPECT_EQ(panel.X, c.PlacedX);
        EXPECT_EQ(panel.Y, c.PlacedY);
        // The move is made even when the place is unchanged, as in the inside and fixed rows.
        EXPECT_EQ(os.Moves, (std::vector<Moved>{{TheWindow, c.PlacedX, c.PlacedY, c.Width, c.Height, true}}));
        // Stops the test on an empty list, because the next lines index it.
        ASSERT_EQ(os.Invalidated.size(), 1u);
        EXPECT_FALSE(os.Invalidated[0].HasRect);
        EXPECT_FALSE(os.Invalidated[0].Erase);
        // Clamping means the panel moved under the pen: the pen is off every button.
        EXPECT_EQ(panel.LastPenX, c.Clamp ? -100 : 5);
        EXPECT_EQ(panel.LastPenY, c.Clamp ? -100 : 6);
    }
}

// X 5000 lies outside the work area and stays, and the area is not even asked for: the place is
// settled when the panel is shown.
TEST_F(PanelWindowTest, ApplyPositionLeavesAHiddenPanelAlone)
{
    StartHidden();
    ThePanel.X = 5000;
    ThePanel.ApplyPosition(true);
    EXPECT_EQ(ThePanel.X, 5000);
    EXPECT_TRUE(Os.Moves.empty());
    EXPECT_EQ(Os.WorkAreaCalls, 0);
}

// The second argument decides about clamping at the moment of showing: 2000 becomes 960 with it
// and stays 2000 without.
TEST_F(PanelWindowTest, ShowingWithClampPlacesThePanelInTheWorkArea)
{
    StartHidden();
    ThePanel.X = 2000;
    ThePanel.SetVisible(true, true);
    EXPECT_EQ(ThePanel.X, 1024 - 64);
    // Hidden again first, because only a change to visible applies the position.
    ThePanel.SetVisible(false, false);
    ThePanel.X = 2000;
    ThePanel.SetVisible(true, false);
    EXPECT_EQ(ThePanel.X, 2000);
    EXPECT_EQ(Os.Moves.back().X, 2000);
}

// The three refusals are tried one at a time, and the pressed index and FixPos are put back before
// the next try, so that no refusal hides behind another. A PressedIndex of -1 means no button is
// pressed.
TEST_F(PanelWindowTest, MoveByIsRefusedWhilePressedFixedOrStill)
{
    ThePanel.AddButton("b");
    ThePanel.X = 100;
    ThePanel.Y = 200;

    ThePanel.PressedIndex = 0;
    ThePanel.MoveBy(5, 5);
    ThePanel.PressedIndex = -1;
    ThePanel.FixPos = 1;
    ThePanel.MoveBy(5, 5);
    ThePanel.FixPos = 0;
    ThePanel.MoveBy(0, 0);
    EXPECT_EQ(ThePanel.X, 100);
    EXPECT_EQ(ThePanel.Y, 200);
    EXPECT_TRUE(Os.Moves.empty());

    ThePanel.MoveBy(2000, -5);  // dragging is not clamped
    EXPECT_EQ(ThePanel.X, 2100);
    EXPECT_EQ(ThePanel.Y, 195);
    EXPECT_EQ(Os.Moves, (std::vector<Moved>{{TheWindow, 2100, 195, 64, 64, true}}));
    EXPECT_EQ(Os.Invalidated.size(), 1u);
    EXPECT_EQ(Os.WorkAreaCalls, 0);

    // While hidden, MoveBy still updates the fields, 195 + 10 = 205, but makes no move call.
    ThePanel.SetVisible(false, false);
    ThePanel.MoveBy(0, 10);
    EXPECT_EQ(ThePanel.Y, 205);
    EXPECT_EQ(Os.Moves.size(), 1u);
}

// The sums stop at the ends of the range: INT32_MAX - 1 + 10 gives INT32_MAX. Plain signed
// addition would overflow, which is undefined behaviour.
TEST_F(PanelWindowTest, MoveByStopsAtTheEndOfTheCoordinateRange)
{
    ThePanel.X = INT32_MAX - 1;
    ThePanel.Y = INT32_MIN + 1;
    ThePanel.MoveBy(10, -10);
    EXPECT_EQ(ThePanel.X, INT32_MAX);
    EXPECT_EQ(ThePanel.Y, INT32_MIN);
}

// The opacity is kept in the panel, so it can be set before there is a window and carried over
// later with -1. The layered flag is there at 127, 63 and 0 and gone at 255, and the style is
// written only when it has to change.
TEST_F(PanelWindowTest, SetAlphaLayersTheWindowOnlyWhenTranslucent)
{
    ThePanel.Window = nullptr;
    ThePanel.SetAlpha(127);
    EXPECT_EQ(ThePanel.Opacity, 127);
    EXPECT_TRUE(Os.ExStyleSets.empty());
    EXPECT_TRUE(Os.LayeredAlphas.empty());

    ThePanel.Window = TheWindow;
    Os.ExStyle = OpaqueStyle;
    ThePanel.SetAlpha(-1);  // re-applies the stored opacity
    EXPECT_EQ(Os.ExStyleSets, (std::vector<WindowValue>{{TheWindow, OpaqueStyle | WsExLayered}}));
    EXPECT_EQ(Os.LayeredAlphas, (std::vector<WindowValue>{{TheWindow, 127}}));

    ThePanel.SetAlpha(63);
    EXPECT_EQ(Os.ExStyleSets.size(), 1u);  // already layered
    EXPECT_EQ(Os.LayeredAlphas.back(), (WindowValue{TheWindow, 63}));

    ThePanel.SetAlpha(0);  // wholly transparent is a choice, not "re-apply"
    EXPECT_EQ(ThePanel.Opacity, 0);
    EXPECT_EQ(Os.LayeredAlphas.back(), (WindowValue{TheWindow, 0}));

    ThePanel.SetAlpha(255);
    EXPECT_EQ(Os.ExStyleSets.back(), (WindowValue{TheWindow, OpaqueStyle}));
    EXPECT_EQ(Os.LayeredAlphas.back(), (WindowValue{TheWindow, 255}));
    EXPECT_EQ(ThePanel.Opacity, 255);
}

// Values over 255 are cut to 255; if 256 wrapped to 0 the panel would vanish. The window already
// has the opaque style, so only the alpha is written.
TEST_F(PanelWindowTest, SetAlphaAbove255MeansOpaque)
{
    Os.ExStyle = OpaqueStyle;
    for (int32_t alpha : {256, 300, INT32_MAX}) {
        ThePanel.SetAlpha(alpha);
        EXPECT_EQ(ThePanel.Opacity, 255);
        EXPECT_EQ(Os.LayeredAlphas.back(), (WindowValue{TheWindow, 255}));
    }
    EXPECT_TRUE(Os.ExStyleSets.empty());
    EXPECT_EQ(PanelExStyle(0), OpaqueStyle | WsExLayered);
}

const unsigned AllMessages[] = {WmCreate,   WmPaint,           WmTimer, WmMouseMove, WmLButtonDown,
                                WmLButtonUp, MSG_DRAG_RELEASED, WmCommand, WmRButtonDown};

// The result is 0 for a paint and -1 for the others in the list, even those the panel acts on.
// Painting goes to the handle that came with the message, here not the panel's own window.
TEST_F(PanelWindowTest, HandleMessageConsumesOnlyPaint)
{
    WindowHandle painted = reinterpret_cast<WindowHandle>(0x77);
    for (unsigned message : AllMessages) {
        SCOPED_TRACE(message);
        EXPECT_EQ(ThePanel.HandleMessage(painted, message, HoverTimer, 0), message == WmPaint ? 0 : -1);
    }
    EXPECT_EQ(Os.Painted, std::vector<WindowHandle>{painted});
}

// Enabled input and a button make the panel ready to react, so that being hidden is what holds it
// back. 0x00050005 is the point 5, 5, which hits the first button in the release test below.
TEST_F(PanelWindowTest, HandleMessageDoesNothingWhileHidden)
{
    ThePanel.InputEnabled = 1;
    ThePanel.AddButton("b");
    StartHidden();
    Os.Now = 1000;
    for (unsigned message : AllMessages) {
        SCOPED_TRACE(message);
        EXPECT_EQ(ThePanel.HandleMessage(TheWindow, message, HoverTimer, 0x00050005), -1);
    }
    EXPECT_TRUE(Os.Painted.empty());
    EXPECT_TRUE(Os.Timers.empty());
    EXPECT_TRUE(Os.Sent.empty());
    EXPECT_TRUE(Os.Invalidated.empty());
    EXPECT_EQ(ThePanel.LastPenX, -100);
    EXPECT_EQ(ThePanel.Buttons[0].State, StateNormal);
}

TEST_F(PanelWindowTest, CreationStartsTheHoverTimerOnTheNewWindowOnlyWhileVisible)
{
    // The window handle is not yet stored while the window is being created.
    ThePanel.Window = nullptr;
    WindowHandle created = reinterpret_cast<WindowHandle>(0x99);
    ThePanel.HandleMessage(created, WmCreate, 0, 0);
    EXPECT_EQ(Os.Timers, (std::vector<FakePlatform::Timer>{{created, HoverTimer, 500}}));

    FakePlatform os;
    Panel hidden{os};
    hidden.SetVisible(false, false);
    hidden.HandleMessage(created, WmCreate, 0, 0);
    EXPECT_TRUE(os.Timers.empty());

    // A program that steps the hover from its own timer.
    Panel stepped{os};
    // This panel is visible and shares os with the hidden one, so the list stays empty because of
    // this flag.
    stepped.OwnHoverTimer = false;
    stepped.HandleMessage(created, WmCreate, 0, 0);
    EXPECT_TRUE(os.Timers.empty());
}

// The low half is x and the high half y: 0xFFFD is -3 and 0xFFF9 is -7. Read as unsigned, a pen
// just left of the window would land at 65533. The second message takes the ends of the range,
// 0x8000 and 0x7FFF.
TEST_F(PanelWindowTest, PenCoordinatesAreSigned16BitHalvesOfLParam)
{
    const intptr_t leftAbove = 0xFFF9FFFD;  // x -3, y -7
    ThePanel.HandleMessage(TheWindow, WmLButtonDown, 0, leftAbove);
    EXPECT_EQ(ThePanel.LastPenX, -3);
    EXPECT_EQ(ThePanel.LastPenY, -7);
    Os.Now = 1000;
    ThePanel.HandleMessage(TheWindow, WmMouseMove, 0, 0x7FFF8000);
    EXPECT_EQ(ThePanel.LastPenX, -32768);
    EXPECT_EQ(ThePanel.LastPenY, 32767);
}

// WM_DPICHANGED's wParam: the same DPI across and down.
uintptr_t DpiParam(int32_t dpi) { return static_cast<uintptr_t>(dpi) * 0x10001; }

// 144 DPI is one and a half times 96, so 200 by 61 becomes 300 by 91.5, rounded up to 92. Width
// and Height keep the file's values, and the position is not scaled.
TEST_F(PanelWindowTest, WindowShowsTheFilesSizeAtTheDpiOfItsMonitorWhereTheFilePlacesIt)
{
    Os.WindowDpi = 144;
    ThePanel.Window = nullptr;
    ThePanel.X = 100;
    ThePanel.Y = -20;
    ThePanel.Width = 200;
    ThePanel.Height = 61;
    ASSERT_NE(ThePanel.CreatePanelWindow(), nullptr);
    StartHidden();
    int32_t width = -1, height = -1;
    EXPECT_FALSE(ThePanel.KeepsWindowSize(&width, &height));  // a hidden window may take any size
    ThePanel.SetVisible(true, false);
    EXPECT_EQ(Os.Moves, (std::vector<Moved>{{Os.NextWindow, 100, -20, 300, 92, true}}));
    EXPECT_EQ(ThePanel.Width, 200);
    EXPECT_EQ(ThePanel.Height, 61);
    // Shown, the window keeps that size whoever asks for another.
    ASSERT_TRUE(ThePanel.KeepsWindowSize(&width, &height));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 92);
}

// At 192 DPI the shown size and font height double, while Width, Height and FontFace keep their
// unscaled values, so that rounding does not add up over several changes.
TEST_F(PanelWindowTest, DpiChangeResizesThePanelInPlaceAndRepaintsItAlsoWhenItComesWhileHidden)
{
    ThePanel.X = 30;
    ThePanel.Y = 40;
    ThePanel.Width = 100;
    ThePanel.Height = 50;
    ThePanel.FontFace.lfHeight = -12;
    ThePanel.LastPenX = 5;
    EXPECT_EQ(ThePanel.HandleMessage(TheWindow, WmDpiChanged, DpiParam(192), 0), 0);
    EXPECT_EQ(Os.Moves, (std::vector<Moved>{{TheWindow, 30, 40, 200, 100, true}}));
    ASSERT_EQ(Os.Invalidated.size(), 1u);
    EXPECT_FALSE(Os.Invalidated[0].HasRect);
    EXPECT_EQ(ThePanel.LastPenX, -100);
    EXPECT_EQ(ThePanel.ShownFont().lfHeight, -24);
    EXPECT_EQ(ThePanel.FontFace.lfHeight, -12);
    EXPECT_STREQ(ThePanel.ShownFont().lfFaceName, ThePanel.FontFace.lfFaceName);

    // Neither a repeat of the current DPI nor a zero parameter makes a second move.
    ThePanel.HandleMessage(TheWindow, WmDpiChanged, DpiParam(192), 0);
    ThePanel.HandleMessage(TheWindow, WmDpiChanged, 0, 0);  // no DPI: nothing to go by
    EXPECT_EQ(Os.Moves.size(), 1u);
    EXPECT_EQ(ThePanel.Dpi, 192);

    // A hidden panel takes in the new DPI without a move and uses it when next shown: 120 / 96 is
    // 1.25, so 100 by 50 becomes 125 by 62.5, rounded to 63.
    StartHidden();
    EXPECT_EQ(ThePanel.HandleMessage(TheWindow, WmDpiChanged, DpiParam(120), 0), 0);
    EXPECT_EQ(Os.Moves.size(), 1u);
    ThePanel.SetVisible(true, false);
    EXPECT_EQ(Os.Moves.back(), (Moved{TheWindow, 30, 40, 125, 63, true}));
    EXPECT_EQ(ThePanel.X, 30);
    EXPECT_EQ(ThePanel.Y, 40);
}

// At 192 DPI the panel is 800 by 600, so it ends at 1024 - 800 = 224 and 768 - 600 = 168. Clamped
// by its unscaled 400 by 300 it would stop at 624 and 468 and hang over both edges.
TEST_F(PanelWindowTest, ClampingKeepsThePanelInsideTheWorkAreaAtItsShownSize)
{
    Os.WorkArea = Rect{0, 0, 1024, 768};
    ThePanel.X = 700;
    ThePanel.Y = 500;
    ThePanel.Width = 400;
    ThePanel.Height = 300;
    ThePanel.HandleMessage(TheWindow, WmDpiChanged, DpiParam(192), 0);
    ThePanel.ApplyPosition(true);
    EXPECT_EQ(Os.Moves.back(), (Moved{TheWindow, 224, 168, 800, 600, true}));
}

// The press marks the button and keeps its index; either release message then sends the keys and
// puts both back. Ctrl encloses the key.
TEST(PanelWindowReleaseTest, DragReleasedFinishesAButtonLikeTheButtonUp)
{
    for (unsigned release : {WmLButtonUp, MSG_DRAG_RELEASED}) {
        SCOPED_TRACE(release);
        FakePlatform os;
        Panel panel{os};
        panel.Window = TheWindow;
        panel.InputEnabled = 1;
        panel.AddButton("b");
        panel.Buttons[0].Kind = BtnShot | (ModCtrl << KindModifierShift);
        panel.HandleMessage(TheWindow, WmLButtonDown, 0, 0x00050005);
        EXPECT_EQ(panel.PressedIndex, 0);
        EXPECT_EQ(panel.Buttons[0].State, StatePush);
        EXPECT_EQ(panel.HandleMessage(TheWindow, release, 0, 0), -1);
        EXPECT_EQ(SentKeys(os), "Ctrl+ 61+ 61- Ctrl-");
        EXPECT_EQ(panel.PressedIndex, -1);
        EXPECT_EQ(panel.Buttons[0].State, StateNormal);
    }
}

// The inner scope ends the panel's life before the last checks, so that the destructor's calls
// count: one window and one class go at the second registration, the others with the panel.
TEST(PanelWindowLife, CreatedOnceHiddenAndReleasedWithThePanel)
{
    FakePlatform os;
    void* const instance = reinterpret_cast<void*>(0x400000);
    void* const procedure = reinterpret_cast<void*>(0x401000);
    {
        Panel panel{os};
        panel.Opacity = 127;
        ASSERT_EQ(panel.RegisterPanelClass(instance, procedure), 0);
        WindowHandle window = panel.CreatePanelWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(os.CreatedFor, (std::vector<Panel*>{&panel}));
        EXPECT_EQ(os.ExStyle, OpaqueStyle | WsExLayered);
        EXPECT_EQ(os.LayeredAlphas, (std::vector<WindowValue>{{window, 127}}));
        EXPECT_TRUE(os.Shows.empty());  // created hidden, and not shown by creating it
        EXPECT_EQ(os.Updated, (std::vector<WindowHandle>{window}));
        EXPECT_EQ(panel.CreatePanelWindow(), window);
        EXPECT_EQ(os.CreatedFor.size(), 1u);
        // A second registration starts over: the window goes, the old class too.
        ASSERT_EQ(panel.RegisterPanelClass(instance, procedure), 0);
        // Windows refuses to unregister a class while a window of it exists, so the window has to
        // go too. Its handle is cleared so that the next CreatePanelWindow makes a new one.
        EXPECT_EQ(os.Destroyed, (std::vector<WindowHandle>{window}));
        EXPECT_EQ(os.UnregisteredClasses.size(), 1u);
        EXPECT_EQ(panel.Window, nullptr);
        panel.CreatePanelWindow();
    }
    EXPECT_EQ(os.Destroyed.size(), 2u);
    EXPECT_EQ(os.UnregisteredClasses.size(), 2u);
}

// Nothing was acquired, so the destructor must give nothing back. The lists are checked after the
// scope to catch a release of a null window or an unregistered class.
TEST(PanelWindowLife, FailuresLeaveNoWindowAndNoClass)
{
    FakePlatform os;
    os.RegisterSucceeds = false;
    os.NextWindow = nullptr;
    {
        Panel panel{os};
        EXPECT_EQ(panel.RegisterPanelClass(nullptr, nullptr), -1);
        EXPECT_EQ(panel.CreatePanelWindow(), nullptr);
        EXPECT_EQ(panel.Window, nullptr);
        panel.SetVisible(true, true);  // nothing to show, nothing to call
    }
    EXPECT_TRUE(os.UnregisteredClasses.empty());
    EXPECT_TRUE(os.Destroyed.empty());
    EXPECT_TRUE(os.Shows.empty());
    EXPECT_TRUE(os.Updated.empty());
}

} // namespace
