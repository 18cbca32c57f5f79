/*
 * Drives a Panel with pen presses and lifts against a FakePlatform and checks the keys and window
 * messages that come out. PressButton acts at pen down and PenUp at the lift, so reading Os.Sent
 * between the two tells which moment sent what. Expected strokes are written as text: a hex key
 * code with + for down and - for up, and a bar between separate send calls. A toggle outlives its
 * tap: the key stays down and Held stays set until a second tap or ReleaseToggles.
 */
#include "engine/core/panel.h"

#include "engine/core/window_messages.h"
#include "tests/fake_platform.h"
#include "tests/sent_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// The modifier bits sit above the kind value, so OR adds them to a Btn kind without changing it.
constexpr uint32_t WithShift = ModShift << KindModifierShift;
constexpr uint32_t WithCtrl = ModCtrl << KindModifierShift;
constexpr uint32_t WithAlt = ModAlt << KindModifierShift;
constexpr uint32_t WithAll = WithShift | WithCtrl | WithAlt;

class ButtonOutputTest : public ::testing::Test {
protected:
    // With InputEnabled at 0 PressButton takes no button, and the tests below would see nothing
    // sent.
    void SetUp() override { ThePanel.InputEnabled = 1; }

    int Add(uint32_t kind, int32_t key, uint32_t menuId = 0)
    {
        int index = ThePanel.AddButton("b");
        PanelButton& button = ThePanel.Buttons[index];
        button.Kind = kind;
        button.KeyCode = key;
        button.MenuId = menuId;
        return index;
    }

    // A pen down and lift on the button; returns what the lift sent.
    std::string Tap(int index)
    {
        ThePanel.PressButton(index);
        // Counted after the press, so what a push button sent at pen down is left out: a push of
        // 0x41 with Shift returns only "41- Shift-".
        size_t before = Os.Sent.size();
        ThePanel.PenUp();
        return SentKeys(Os, before);
    }

    // Declared before ThePanel because members are constructed in declaration order and the panel
    // is built from it.
    FakePlatform Os;
    Panel ThePanel{Os};
};

struct StrokeCase {
    const char* Name;
    uint32_t Kind;
    int32_t Key;
    // Whether PressedIndex takes the button at pen down. A button with an unusable key is still
    // pressed; it just sends nothing.
    bool Pressed;
    const char* AtPenDown;
    const char* AtPenUp;
};

// Modifiers go down in the order Shift, Ctrl, Alt before the key and come up in reverse after it.
// A push splits the stroke between pen down and lift; a shot sends it whole at the lift. An
// unusable key code such as 0, -1 or 300 suppresses the modifiers too, so no lone Shift goes out.
const StrokeCase StrokeCases[] = {
    {"push", BtnPush, 0x41, true, "41+", "41-"},
    {"push shift ctrl", BtnPush | WithShift | WithCtrl, 0x41, true, "Shift+ Ctrl+ 41+", "41- Ctrl- Shift-"},
    {"push alt, key 255", BtnPush | WithAlt, 0xFF, true, "Alt+ FF+", "FF- Alt-"},
    {"push all, textured", BtnPush | WithAll | BtnTexture, 0x0D, true, "Shift+ Ctrl+ Alt+ 0D+",
     "0D- Alt- Ctrl- Shift-"},
    {"shot", BtnShot, 0x41, true, "", "41+ 41-"},
    {"shot ctrl", BtnShot | WithCtrl, 0x01, true, "", "Ctrl+ 01+ 01- Ctrl-"},
    {"shot shift alt", BtnShot | WithShift | WithAlt, 0x41, true, "", "Shift+ Alt+ 41+ 41- Alt- Shift-"},
    {"shot all", BtnShot | WithAll, 0x41, true, "", "Shift+ Ctrl+ Alt+ 41+ 41- Alt- Ctrl- Shift-"},
    {"shot shift, an arrow", BtnShot | WithShift, 0x25, true, "", "Shift+ 25+ 25- Shift-"},
    {"push key 0", BtnPush | WithShift, 0, true, "", ""},
    {"push key 300", BtnPush | WithAll, 300, true, "", ""},
    {"push key -1", BtnPush, -1, true, "", ""},
    {"shot key 0", BtnShot | WithCtrl, 0, true, "", ""},
    {"shot key 300", BtnShot, 300, true, "", ""},
    {"toggle key 300", BtnToggle, 300, true, "", ""},
    {"menu ignores its key", BtnMenu | WithShift, 0x41, true, "", ""},
    {"static", BtnStatic | WithShift, 0x41, false, "", ""},
    {"unknown kind 5", 5, 0x41, false, "", ""},
    {"unknown kind 255", 255 | WithAll, 0x41, false, "", ""},
};

TEST(ButtonStrokeTest, EachKindSendsItsStrokeInOneCallPerMoment)
{
    for (const StrokeCase& c : StrokeCases) {
        SCOPED_TRACE(c.Name);
        FakePlatform os;
        Panel panel{os};
        panel.InputEnabled = 1;
        panel.AddButton("b");
        panel.Buttons[0].Kind = c.Kind;
        panel.Buttons[0].KeyCode = c.Key;

        panel.PressButton(0);
        EXPECT_EQ(SentKeys(os), c.AtPenDown);
        EXPECT_EQ(panel.PressedIndex, c.Pressed ? 0 : -1);
        size_t before = os.Sent.size();
        panel.PenUp();
        EXPECT_EQ(SentKeys(os, before), c.AtPenUp);
        EXPECT_EQ(panel.PressedIndex, -1);
        EXPECT_TRUE(AllEventsWellFormed(os));
        // Holds for the whole table because its only toggle has the unusable key 300; a toggle
        // with a real key would still be down after one tap.
        EXPECT_TRUE(os.KeysLeftDown().empty());
        EXPECT_TRUE(os.UnmatchedReleases.empty());
        EXPECT_TRUE(os.PostedMessages.empty());
    }
}

// Each key goes out as the keyboard sends it: the extended flag on exactly the
// keys with the E0 prefix, never on their numeric-pad twins or the modifiers.
TEST(ButtonStrokeTest, OnlyKeysWithTheE0PrefixCarryTheExtendedFlag)
{
    for (int key = 1; key <= 255; ++key) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << key);
        FakePlatform os;
        Panel panel{os};
        panel.InputEnabled = 1;
        int index = panel.AddButton("b");
        // All three modifiers are added so that their own events go through the flag check below
        // together with the key's.
        panel.Buttons[index].Kind = BtnShot | WithAll;
        panel.Buttons[index].KeyCode = key;
        panel.PressButton(index);
        panel.PenUp();
        // A fatal check, since the loop below indexes Sent[0].
        ASSERT_EQ(os.Sent.size(), 1u);
        for (const KeyInput& event : os.Sent[0]) {
            // With the key-up bit masked off, presses and releases meet the same expectation, and
            // any other stray flag fails as well.
            EXPECT_EQ(event.Flags & ~KeyEventKeyUp, ExpectedExtendedFlag(event.VirtualKey)) << event.VirtualKey;
        }
    }
}

TEST_F(ButtonOutputTest, ToggleLatchesOnFirstTapAndReleasesOnSecondIgnoringModifiers)
{
    int toggle = Add(BtnToggle | WithAll, 0x14);
    ThePanel.PressButton(toggle);
    EXPECT_TRUE(Os.Sent.empty());
    ThePanel.PenUp();
    EXPECT_EQ(SentKeys(Os), "14+");
    EXPECT_EQ(ThePanel.Buttons[toggle].Held, 1);
    EXPECT_EQ(Os.KeysLeftDown(), std::vector<int>{0x14});

    EXPECT_EQ(Tap(toggle), "14-");
    EXPECT_EQ(ThePanel.Buttons[toggle].Held, 0);
    EXPECT_TRUE(Os.KeysLeftDown().empty());
    EXPECT_TRUE(AllEventsWellFormed(Os));
}

TEST_F(ButtonOutputTest, ToggleDecidesByTheRealKeyStateNotByHeld)
{
    int toggle = Add(BtnToggle, 0x14);
    EXPECT_EQ(Tap(toggle), "14+");
    // Held is still 1 while the key is up. Deciding by Held would send 14-; deciding by the key
    // state presses it again.
    Os.SetPhysicalKey(0x14, false);  // released on the keyboard meanwhile
    EXPECT_EQ(Tap(toggle), "14+");
    EXPECT_EQ(ThePanel.Buttons[toggle].Held, 1);

    int other = Add(BtnToggle, 0x91);
    // The reverse case: Held is 0 but the key is down, so the tap releases it and Held stays 0.
    Os.SetPhysicalKey(0x91, true);  // held on the keyboard, never latched here
    EXPECT_EQ(Tap(other), "91-");
    EXPECT_EQ(ThePanel.Buttons[other].Held, 0);

    // The thread's own view of the keyboard has not caught up with the latch
    // yet: the second tap still releases.
    Os.ThreadKeysLag = true;
    int lagging = Add(BtnToggle, 0x90);
    EXPECT_EQ(Tap(lagging), "90+");
    EXPECT_EQ(Tap(lagging), "90-");
}

TEST_F(ButtonOutputTest, MenuButtonPostsItsCommandToTheForegroundWindowAtPenUp)
{
    // A MenuId of 0 posts nothing and does not beep either; the beep is kept for a post that
    // fails.
    int none = Add(BtnMenu, 0x41, 0);
    int save = Add(BtnMenu, 0x41, 40001);
    WindowHandle atDown = reinterpret_cast<WindowHandle>(0x1000);
    WindowHandle atUp = reinterpret_cast<WindowHandle>(0x2000);

    Os.Foreground = atDown;
    ThePanel.PressButton(none);
    Os.Foreground = atUp;
    ThePanel.PenUp();
    EXPECT_TRUE(Os.PostedMessages.empty());

    Os.Foreground = atDown;
    ThePanel.PressButton(save);
    EXPECT_TRUE(Os.PostedMessages.empty());
    Os.Foreground = atUp;
    ThePanel.PenUp();
    // The window is looked up at the lift, so atUp gets the command although atDown was in front
    // at the press. The id 40001 fits in the low word, and a zero high word and last parameter
    // mark WM_COMMAND as a menu choice.
    EXPECT_EQ(Os.PostedMessages, (std::vector<FakePlatform::Posted>{{atUp, WmCommand, 40001, 0}}));
    EXPECT_TRUE(Os.Sent.empty());
    EXPECT_EQ(Os.Beeps, 0);

    // A window that refuses the post: the user hears that nothing happened.
    Os.PostSucceeds = false;
    ThePanel.PressButton(save);
    ThePanel.PenUp();
    // The fake records the refused post too, so the count going from 1 to 2 shows a single attempt
    // without a retry.
    EXPECT_EQ(Os.PostedMessages.size(), 2u);
    EXPECT_EQ(Os.Beeps, 1);
}

// Input disabled (the editor's preview), or the application in front above
// the tool: a latched toggle stays as it is, in the system and in Held.
TEST_F(ButtonOutputTest, NothingIsPressedOrSentWhileInputIsDisabledOrRefused)
{
    Add(BtnPush | WithShift, 0x41);
    Add(BtnShot, 0x41);
    Add(BtnToggle, 0x14);
    Add(BtnMenu, 0, 40001);
    Add(BtnToggle, 0x90);
    // Latched while input is still allowed, so the loop meets both a held toggle (index 4) and one
    // that is not held (index 2).
    Tap(4);
    ASSERT_EQ(ThePanel.Buttons[4].Held, 1);
    size_t sentBefore = Os.Sent.size();
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "disabled");
        // Each pass applies one block alone: first InputEnabled is 0 without a refusal, then
        // InputEnabled is 1 with the refusal set.
        ThePanel.InputEnabled = refused ? 1 : 0;
        ThePanel.SetTargetRefusesInput(refused);
        for (int i = 0; i < 5; ++i) {
            ThePanel.PressButton(i);
            EXPECT_EQ(ThePanel.PressedIndex, -1);
            ThePanel.PenUp();
        }
        EXPECT_EQ(Os.Sent.size(), sentBefore);
        EXPECT_TRUE(Os.PostedMessages.empty());
        EXPECT_EQ(ThePanel.Buttons[2].Held, 0);
        EXPECT_EQ(ThePanel.Buttons[4].Held, 1);
        EXPECT_TRUE(Os.KeyDown[0x90]);
    }
    // Taken again once a normal application is in front.
    ThePanel.SetTargetRefusesInput(false);
    // The last pass left InputEnabled at 1, so lifting the refusal is enough to make taps work
    // again.
    EXPECT_EQ(Tap(0), "41- Shift-");
    EXPECT_EQ(Tap(4), "90-");
    EXPECT_TRUE(Os.KeysLeftDown().empty());
}

// A button pressed when the application in front changes is still released.
TEST_F(ButtonOutputTest, AButtonPressedBeforeTheRefusalIsReleased)
{
    Add(BtnPush | WithCtrl, 0x41);
    ThePanel.PressButton(0);
    // Ctrl and 0x41 are already down here. The refusal stops new presses only; if it also blocked
    // the lift, both keys would stay stuck.
    ThePanel.SetTargetRefusesInput(true);
    ThePanel.PenUp();
    EXPECT_TRUE(Os.KeysLeftDown().empty());
}

TEST_F(ButtonOutputTest, IndexOutsideTheListPressesNothing)
{
    Add(BtnPush, 0x41);
    ThePanel.PressButton(-1);
    ThePanel.PressButton(1);
    EXPECT_EQ(ThePanel.PressedIndex, -1);
    EXPECT_TRUE(Os.Sent.empty());
}

TEST_F(ButtonOutputTest, ReleaseTogglesReleasesEachLatchedKeyThatIsDownOnce)
{
    int capsLock = Add(BtnToggle, 0x14);
    int numLock = Add(BtnToggle, 0x90);
    int push = Add(BtnPush, 0x41);
    int scrollLock = Add(BtnToggle, 0x91);
    int bogus = Add(BtnToggle, 300);
    int neverTapped = Add(BtnToggle, 0xA1);
    Tap(capsLock);
    Tap(numLock);
    Tap(scrollLock);
    Os.SetPhysicalKey(0x90, false);  // already released elsewhere: not ours to release
    // Held is forced to 1 so that only the key code 300 can keep this button from being released.
    ThePanel.Buttons[bogus].Held = 1;
    // 300 & 0xFF is 0x2C. With that key down, a code cut to one byte would show up as an extra 2C-
    // in the text below.
    Os.SetPhysicalKey(300 & 0xFF, true);
    Os.SetPhysicalKey(0xA1, true);  // held by the user, not latched by the panel
    size_t before = Os.Sent.size();

    ThePanel.ReleaseToggles();
    EXPECT_EQ(SentKeys(Os, before), "14- | 91-");
    EXPECT_EQ(ThePanel.Buttons[capsLock].Held, 0);
    // A key found already up is skipped and its Held is left at 1; the second call below skips it
    // again for the same reason.
    EXPECT_EQ(ThePanel.Buttons[numLock].Held, 1);
    EXPECT_EQ(ThePanel.Buttons[push].Held, 0);
    EXPECT_EQ(ThePanel.Buttons[scrollLock].Held, 0);
    EXPECT_EQ(ThePanel.Buttons[neverTapped].Held, 0);
    EXPECT_TRUE(AllEventsWellFormed(Os));

    before = Os.Sent.size();
    ThePanel.ReleaseToggles();
    EXPECT_EQ(Os.Sent.size(), before);

    // The thread no longer sees the application's keys (its input detached).
    Tap(capsLock);
    Os.ThreadKeysLag = true;
    // Clears the thread's view while the key is still down in the system, so a release decided by
    // that view would be missed.
    std::fill(std::begin(Os.ThreadKeyDown), std::end(Os.ThreadKeyDown), false);
    ThePanel.ReleaseToggles();
    // The count was taken before the tap, so the text holds the tap's 14+ as well as the release.
    EXPECT_EQ(SentKeys(Os, before), "14+ | 14-");
}

} // namespace
