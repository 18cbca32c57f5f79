/*
 * Checks how a panel of buttons answers the pen: which button is hit, how it looks, which keys go
 * out and what is repainted. A test adds buttons, drives the panel by direct calls or window
 * messages, and reads the outcome from the button states, PressedIndex and what the fake platform
 * recorded. The order of adding matters, as it settles overlaps and the order in which states are
 * compared. Clock, keyboard and pen position carry over from step to step within a test, so its
 * steps cannot be reordered freely.
 */
#include "engine/core/panel.h"

#include "engine/core/window_messages.h"
#include "tests/fake_platform.h"
#include "tests/sent_keys.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Combined with a button's kind, it makes the press send Shift before the key and the lift release
// it after the key.
constexpr uint32_t WithShift = ModShift << KindModifierShift;

// Packs a position as mouse messages carry it, x in the low 16 bits and y in the next 16: (60, 10)
// gives 0x000A003C. The masks keep the sign bits of a negative x out of y.
intptr_t PenAt(int32_t x, int32_t y)
{
    return static_cast<intptr_t>((static_cast<uint32_t>(x) & 0xFFFF) | ((static_cast<uint32_t>(y) & 0xFFFF) << 16));
}

class ButtonInteractionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThePanel.InputEnabled = 1;
        ThePanel.Window = TheWindow;
    }

    int Add(uint32_t kind, int32_t x, int32_t y, int32_t width, int32_t height, int32_t key = 0x41)
    {
        int index = ThePanel.AddButton("b");
        PanelButton& button = ThePanel.Buttons[index];
        button.Kind = kind;
        button.X = x;
        button.Y = y;
        button.Width = width;
        button.Height = height;
        button.KeyCode = key;
        return index;
    }

    std::vector<int32_t> States() const
    {
        std::vector<int32_t> states;
        for (const PanelButton& button : ThePanel.Buttons) states.push_back(button.State);
        return states;
    }

    // The clock is set first because the panel drops moves that follow too soon; callers leave 100
    // ms between moves so that each one counts.
    void MoveAt(uint32_t time, int32_t x, int32_t y)
    {
        Os.Now = time;
        ThePanel.HandleMessage(TheWindow, WmMouseMove, 0, PenAt(x, y));
    }

    WindowHandle TheWindow = reinterpret_cast<WindowHandle>(0x4D0);
    // Declared before the panel, which is constructed with it; members are initialised in this
    // order.
    FakePlatform Os;
    Panel ThePanel{Os};
};

using Looks = std::vector<int32_t>;

// A button covers X to X+Width-1 and Y to Y+Height-1: one pixel beyond
// each edge is off it, for the highlight and for the press alike.
TEST_F(ButtonInteractionTest, ButtonIsHitFromItsCornerToOnePixelBeforeItsFarEdges)
{
    struct Case {
        int32_t X, Y;
        bool On;
    };
    // With X 10, width 30, Y 20 and height 15 the last pixel is (10+30-1, 20+15-1) = (39, 34). The
    // four misses lie one pixel to the left, above, to the right and below.
    const Case cases[] = {
        {10, 20, true}, {39, 34, true}, {9, 20, false}, {10, 19, false}, {40, 20, false}, {10, 35, false},
    };
    Add(BtnPush, 10, 20, 30, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        ThePanel.UpdateHover(c.X, c.Y);
        EXPECT_EQ(States(), Looks{c.On ? StateOver : StateNormal});
        ThePanel.PenDown(c.X, c.Y);
        EXPECT_EQ(ThePanel.PressedIndex, c.On ? 0 : -1);
        ThePanel.PenUp();
    }
}

TEST_F(ButtonInteractionTest, EarlierOfTwoOverlappingButtonsIsHoveredAndPressed)
{
    // The two share x 20 to 39, so 30 lies in both and goes to index 0, while 50 lies in the
    // second alone.
    Add(BtnPush, 0, 0, 40, 20, 0x41);
    Add(BtnPush, 20, 0, 40, 20, 0x42);
    ThePanel.UpdateHover(30, 10);
    EXPECT_EQ(States(), (Looks{StateOver, StateNormal}));
    ThePanel.UpdateHover(50, 10);
    EXPECT_EQ(States(), (Looks{StateNormal, StateOver}));
    ThePanel.PenDown(30, 10);
    EXPECT_EQ(ThePanel.PressedIndex, 0);
    EXPECT_EQ(States(), (Looks{StatePush, StateNormal}));
    EXPECT_EQ(SentKeys(Os), "41+");
}

TEST_F(ButtonInteractionTest, LabelOverAButtonBlocksThePressButNotTheHighlight)
{
    Add(BtnStatic, 0, 0, 20, 20);
    Add(BtnPush, 0, 0, 40, 20);
    ThePanel.PenDown(10, 10);
    EXPECT_EQ(ThePanel.PressedIndex, -1);
    EXPECT_TRUE(Os.Sent.empty());
    EXPECT_EQ(States(), (Looks{StateNormal, StateOver}));
    // The label ends at x 19, so here the same button can be pressed.
    ThePanel.PenDown(30, 10);
    EXPECT_EQ(ThePanel.PressedIndex, 1);
}

TEST_F(ButtonInteractionTest, PressedButtonKeepsItsLookUntilTheLiftWhereverThePenGoes)
{
    Add(BtnPush | WithShift, 0, 0, 40, 20);
    Add(BtnPush, 50, 0, 40, 20, 0x42);
    ThePanel.PenDown(10, 10);
    EXPECT_EQ(States(), (Looks{StatePush, StateNormal}));
    EXPECT_EQ(Os.KeysLeftDown(), (std::vector<int>{0x41, VkLShift}));

    MoveAt(1000, 60, 10);  // slid off onto the other button
    EXPECT_EQ(States(), (Looks{StatePush, StateNormal}));
    MoveAt(1100, 500, 500);
    EXPECT_EQ(States(), (Looks{StatePush, StateNormal}));

    ThePanel.PenUp();
    EXPECT_EQ(States(), (Looks{StateNormal, StateNormal}));
    EXPECT_EQ(SentKeys(Os), "Shift+ 41+ | 41- Shift-");
    EXPECT_TRUE(Os.KeysLeftDown().empty());
    MoveAt(1200, 60, 10);
    EXPECT_EQ(States(), (Looks{StateNormal, StateOver}));
}

TEST_F(ButtonInteractionTest, PenDownWhileAButtonIsStillPressedFinishesThatButtonFirst)
{
    Add(BtnPush | WithShift, 0, 0, 40, 20, 0x41);
    Add(BtnPush, 50, 0, 40, 20, 0x42);
    ThePanel.PenDown(10, 10);
    ThePanel.PenDown(60, 10);  // the lift of the first tap never came
    // The first button's Shift must be up before the second key goes down, or the application
    // would receive 42 with Shift.
    EXPECT_EQ(SentKeys(Os), "Shift+ 41+ | 41- Shift- | 42+");
    EXPECT_EQ(ThePanel.PressedIndex, 1);
    EXPECT_EQ(States(), (Looks{StateNormal, StatePush}));
    ThePanel.PenUp();
    EXPECT_TRUE(Os.KeysLeftDown().empty());
}

TEST_F(ButtonInteractionTest, ToggleLookFollowsItsKeyAtTheNextHoverTick)
{
    int toggle = Add(BtnToggle, 0, 0, 40, 20, 0x14);
    ThePanel.PenDown(10, 10);
    ThePanel.PenUp();
    EXPECT_EQ(States(), Looks{StateToggle});
    ThePanel.UpdateHover(10, 10);
    EXPECT_EQ(States(), Looks{StateToggle});  // toggle wins over hover

    Os.SetPhysicalKey(0x14, false);
    // The key is already off, but a timer with another id must not refresh the looks; the next
    // message, with the right id, does.
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer + 1, 0);
    EXPECT_EQ(States(), Looks{StateToggle});
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer, 0);
    EXPECT_EQ(States(), Looks{StateOver});  // the pen is still where it was put down

    Os.SetPhysicalKey(0x14, true);
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer, 0);
    EXPECT_EQ(ThePanel.Buttons[toggle].State, StateToggle);

    // Only a toggle button shows the state of its key.
    Add(BtnPush, 50, 0, 40, 20, 0x14);
    Add(BtnShot, 100, 0, 40, 20, 0x14);
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer, 0);
    EXPECT_EQ(States(), (Looks{StateToggle, StateNormal, StateNormal}));

    // However many toggles, a step reads the keyboard once, as the thread sees it.
    Add(BtnToggle, 150, 0, 40, 20, 0x90);
    Add(BtnToggle, 200, 0, 40, 20, VkShift);
    Os.ThreadKeysLag = true;
    Os.SyncThreadKeys();
    Os.SetPhysicalKey(0x14, false);
    // VkLShift + 1 is the right Shift key, while the last toggle is keyed on the plain VkShift.
    // Its look may change only after the thread's view of the keyboard has been synchronised.
    Os.SetPhysicalKey(VkLShift + 1, true);
    int reads = Os.KeyStateReads;
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer, 0);
    EXPECT_EQ(Os.KeyStateReads, reads + 1);
    EXPECT_EQ(States(), (Looks{StateToggle, StateNormal, StateNormal, StateNormal, StateNormal}));
    Os.SyncThreadKeys();
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer, 0);
    EXPECT_EQ(States(), (Looks{StateOver, StateNormal, StateNormal, StateNormal, StateToggle}));
    // A keyboard that cannot be read shows nothing latched.
    Os.KeyboardReadable = false;
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer, 0);
    EXPECT_EQ(States(), (Looks{StateOver, StateNormal, StateNormal, StateNormal, StateNormal}));
    // A panel without toggles reads nothing.
    ThePanel.Buttons.resize(3);
    // The three buttons left are a toggle, a push and a shot button, so changing the first removes
    // the last toggle.
    ThePanel.Buttons[0].Kind = BtnPush;
    reads = Os.KeyStateReads;
    ThePanel.HandleMessage(TheWindow, WmTimer, HoverTimer, 0);
    EXPECT_EQ(Os.KeyStateReads, reads);
}

TEST_F(ButtonInteractionTest, ToggleLiftShowsTheKeyStateAfterTheFlip)
{
    // Right after the flip only the system knows the key's new state; the
    // thread sees it once it has read its messages.
    Os.ThreadKeysLag = true;
    Add(BtnToggle, 0, 0, 40, 20, 0x14);
    // Code 300 is beyond the 256 virtual keys, so it has no key state to show; tapping it must
    // leave the button normal.
    Add(BtnToggle, 50, 0, 40, 20, 300);
    ThePanel.PenDown(10, 10);
    ThePanel.PenUp();
    EXPECT_EQ(States(), (Looks{StateToggle, StateNormal}));
    Os.SyncThreadKeys();
    ThePanel.PenDown(60, 10);
    ThePanel.PenUp();
    EXPECT_EQ(States(), (Looks{StateToggle, StateNormal}));
    // The thread's view still has the key on from the synchronisation above, so the normal look
    // expected after this tap can come only from the system's state.
    ThePanel.PenDown(10, 10);
    ThePanel.PenUp();
    EXPECT_EQ(States(), (Looks{StateNormal, StateNormal}));
}

struct Move {
    uint32_t Time;
    int32_t X;
    int32_t LastPenX;  // after the move
};

TEST_F(ButtonInteractionTest, PenMovesAreThinnedToOnePer50MillisecondsAcrossTheTimerWrap)
{
    // A move counts only when more than 50 ms have passed since the last one that counted: 1050 -
    // 1000 = 50 is dropped, 1051 is taken. Across the wrap, 0x22 - 0xFFFFFFF0 is 50 in unsigned
    // arithmetic and 0x23 gives 51, so the result is the same.
    const std::vector<std::vector<Move>> sequences = {
        {{1000, 10, 10}, {1030, 20, 10}, {1050, 30, 10}, {1051, 40, 40}},
        // The first move may come late in the timer's range; the next ones
        // straddle its wrap to zero.
        {{0xFFFFFFF0u, 10, 10}, {0x0000001Eu, 20, 10}, {0x00000022u, 30, 10}, {0x00000023u, 40, 40}},
        {{0x80000000u, 10, 10}, {0x80000032u, 20, 10}, {0x80000033u, 30, 30}},
    };
    for (const auto& moves : sequences) {
        // A fresh panel for each sequence, since the time of the last counted move would otherwise
        // decide the fate of the next sequence's first one.
        FakePlatform os;
        Panel panel{os};
        panel.AddButton("b");
        panel.Buttons[0].Width = 35;
        for (const Move& move : moves) {
            SCOPED_TRACE(move.Time);
            os.Now = move.Time;
            panel.HandleMessage(nullptr, WmMouseMove, 0, PenAt(move.X, 7));
            EXPECT_EQ(panel.LastPenX, move.LastPenX);
            EXPECT_EQ(panel.LastPenY, 7);
            EXPECT_EQ(panel.Buttons[0].State, move.LastPenX < 35 ? StateOver : StateNormal);
        }
    }
}

TEST_F(ButtonInteractionTest, PenUpWithoutAPressedButtonOnlyClearsPressedIndex)
{
    Add(BtnPush, 0, 0, 40, 20);
    Add(BtnShot, 50, 0, 40, 20);
    // With two buttons, 2 is the first index past the end and 100 lies far beyond it; the lift
    // must check the index before it touches a button.
    for (int32_t pressed : {-1, 2, 100}) {
        ThePanel.PressedIndex = pressed;
        ThePanel.PenUp();
        EXPECT_EQ(ThePanel.PressedIndex, -1);
    }
    EXPECT_TRUE(Os.Sent.empty());
    EXPECT_TRUE(Os.Invalidated.empty());
    EXPECT_EQ(States(), (Looks{StateNormal, StateNormal}));
}

TEST_F(ButtonInteractionTest, PreviewWithInputDisabledShowsHoverAndToggleButNeverPush)
{
    ThePanel.InputEnabled = 0;
    Add(BtnPush, 0, 0, 40, 20);
    Add(BtnToggle, 50, 0, 40, 20, 0x14);
    ThePanel.PenDown(10, 10);
    EXPECT_EQ(ThePanel.PressedIndex, -1);
    EXPECT_EQ(States(), (Looks{StateOver, StateNormal}));
    Os.SetPhysicalKey(0x14, true);
    ThePanel.UpdateHover(10, 10);
    EXPECT_EQ(States(), (Looks{StateOver, StateToggle}));
    // The tap moves the highlight off the first button but does not flip the key, so the toggle
    // look stays because the key is still on.
    ThePanel.PenDown(60, 10);
    ThePanel.PenUp();
    EXPECT_EQ(States(), (Looks{StateNormal, StateToggle}));
    EXPECT_TRUE(Os.Sent.empty());
}

TEST_F(ButtonInteractionTest, OnlyAChangedLookOfAButtonInAnExistingWindowIsRepainted)
{
    Add(BtnPush, 5, 6, 40, 20);
    Add(BtnPush, 50, 6, 40, 20);
    Add(BtnPush, 100, 6, 40, 20);
    ThePanel.SetButtonState(0, StateNormal);
    // Index 3 is one past the last button and must be ignored.
    ThePanel.SetButtonState(3, StateOver);
    EXPECT_TRUE(Os.Invalidated.empty());

    ThePanel.SetButtonState(0, StatePush);
    ASSERT_EQ(Os.Invalidated.size(), 1u);
    EXPECT_EQ(Os.Invalidated[0].Window, TheWindow);
    EXPECT_TRUE(Os.Invalidated[0].HasRect);
    EXPECT_EQ(Os.Invalidated[0].Area.Left, 5);
    EXPECT_EQ(Os.Invalidated[0].Area.Top, 6);
    // The far edges are exclusive: 5 + 40 = 45 and 6 + 20 = 26.
    EXPECT_EQ(Os.Invalidated[0].Area.Right, 45);
    EXPECT_EQ(Os.Invalidated[0].Area.Bottom, 26);
    EXPECT_FALSE(Os.Invalidated[0].Erase);

    ThePanel.SetButtonState(0, StateNormal);
    Os.Invalidated.clear();
    ThePanel.UpdateHover(10, 10);
    ThePanel.UpdateHover(60, 10);
    ASSERT_EQ(Os.Invalidated.size(), 3u);  // over the first, then off it and over the second
    EXPECT_EQ(Os.Invalidated[2].Area.Left, 50);

    // Without a window the looks still change, but there is nothing to repaint.
    ThePanel.Window = nullptr;
    Os.Invalidated.clear();
    ThePanel.UpdateHover(110, 10);
    EXPECT_TRUE(Os.Invalidated.empty());
    EXPECT_EQ(States(), (Looks{StateNormal, StateNormal, StateOver}));
}

// At 125, 150 and 200 % a tap lands on the button where it is shown: at its
// centre, on its first and last pixels, and not where its file position would be.
TEST_F(ButtonInteractionTest, TapPressesTheButtonShownThereAtTheWindowsDpi)
{
    Add(BtnPush, 0, 4, 17, 19, 0x41);
    Add(BtnPush, 17, 4, 23, 19, 0x42);
    Add(BtnPush, 40, 4, 30, 19, 0x43);
    const struct {
        int32_t Dpi;
        int32_t Left[3], Right[3];  // the last pixel of each
        int32_t Top, Bottom;
        int32_t FileEdgeOfSecond;   // 17: still the first button's when scaled
    } cases[] = {
        {120, {0, 21, 50}, {20, 49, 87}, 5, 28, 17},
        {144, {0, 26, 60}, {25, 59, 104}, 6, 34, 17},
        {192, {0, 34, 80}, {33, 79, 139}, 8, 45, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dpi);
        // The message carries the DPI in both halves of wParam, 120 giving 0x00780078. The
        // suggested rectangle in lParam is null here, so the DPI must be taken without it.
        ThePanel.HandleMessage(TheWindow, WmDpiChanged, static_cast<uintptr_t>(c.Dpi) * 0x10001, 0);
        ASSERT_EQ(ThePanel.Dpi, c.Dpi);
        for (int i = 0; i < 3; ++i) {
            const int32_t points[][2] = {{(c.Left[i] + c.Right[i]) / 2, (c.Top + c.Bottom) / 2},
                                         {c.Left[i], c.Top},
                                         {c.Right[i], c.Bottom}};
            for (const auto& p : points) {
                // Remembers how much was sent before, so that only this tap's keys are compared.
                size_t sent = Os.Sent.size();
                ThePanel.PenDown(p[0], p[1]);
                EXPECT_EQ(ThePanel.PressedIndex, i) << p[0] << "," << p[1];
                EXPECT_EQ(ThePanel.Buttons[i].State, StatePush);
                ThePanel.PenUp();
                EXPECT_EQ(SentKeys(Os, sent), i == 0 ? "41+ | 41-" : i == 1 ? "42+ | 42-" : "43+ | 43-");
            }
        }
        // At 120 the first button covers x 0 to 20, so 17, where the second one starts in file
        // coordinates, still presses the first.
        ThePanel.PenDown(c.FileEdgeOfSecond, c.Top);
        EXPECT_EQ(ThePanel.PressedIndex, 0);
        ThePanel.PenUp();
        ThePanel.PenDown(c.Left[0], c.Top - 1);
        EXPECT_EQ(ThePanel.PressedIndex, -1);
        ThePanel.PenDown(c.Right[2] + 1, c.Bottom);
        EXPECT_EQ(ThePanel.PressedIndex, -1);
        ThePanel.UpdateHover(c.Left[1], c.Bottom);
        EXPECT_EQ(States(), (Looks{StateNormal, StateOver, StateNormal}));
    }
}

TEST_F(ButtonInteractionTest, ButtonAtTheEndOfTheCoordinateRangeIsHitAndRepaintedWithoutOverflow)
{
    // X + Width would exceed the 32-bit range, so the repaint rectangle is expected to stop at
    // INT32_MAX, while the pen at that very y still hits.
    Add(BtnPush, INT32_MAX - 10, INT32_MAX - 10, 100, 100);
    ThePanel.UpdateHover(INT32_MAX - 1, INT32_MAX);
    EXPECT_EQ(States(), Looks{StateOver});
    ASSERT_EQ(Os.Invalidated.size(), 1u);
    EXPECT_EQ(Os.Invalidated[0].Area.Right, INT32_MAX);
    EXPECT_EQ(Os.Invalidated[0].Area.Bottom, INT32_MAX);
    // The opposite extreme: subtracting the button's corner from this position in 32 bits would
    // overflow and could turn a miss into a hit.
    ThePanel.UpdateHover(INT32_MIN, INT32_MIN);
    EXPECT_EQ(States(), Looks{StateNormal});
}

} // namespace
