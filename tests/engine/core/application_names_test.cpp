#include "engine/core/application_names.h"

#include "tests/fake_process_queries.h"

#include <gtest/gtest.h>

namespace {

WindowHandle Window(uintptr_t n) { return reinterpret_cast<WindowHandle>(n); }

const WindowHandle Notepad = Window(10);
const WindowHandle StoreFrame = Window(20);

class ApplicationNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ソ ends in the byte of a backslash.
        System.Processes[100].ImagePath = "C:\\ツール\\ソフト.exe";
        System.Windows[Notepad] = {100, {}};
        System.Snapshots = {{100, "snapshot.exe"}};
    }
    void TearDown() override { EXPECT_EQ(System.OpenHandles, 0) << "every process handle is closed"; }

    ApplicationFacts Describe(WindowHandle window)
    {
        ApplicationFacts facts;
        facts.ExeName = "before";
        Found = Names.Describe(window, &facts);
        return facts;
    }

    FakeProcessQueries System;
    ApplicationNames Names{System};
    bool Found = false;
};

TEST_F(ApplicationNamesTest, NamedByTheImageNameAndRememberedForThatProcessOnly)
{
    EXPECT_EQ(Describe(Notepad).ExeName, "ソフト.exe");
    EXPECT_EQ(System.SnapshotQueries, 0);
    // Asked again: only the creation time is asked for.
    EXPECT_EQ(Describe(Notepad).ExeName, "ソフト.exe");
    EXPECT_EQ(System.ImageQueries, 1);
    EXPECT_EQ(System.TokenQueries, 1);
    // A new process under the ended one's id.
    System.Processes[100] = FakeProcessQueries::Process{2, "C:\\calc.exe"};
    EXPECT_EQ(Describe(Notepad).ExeName, "calc.exe");
    EXPECT_EQ(System.ImageQueries, 2);
    // A process whose time cannot be read is never taken for a remembered one.
    System.Processes[100] = FakeProcessQueries::Process{2, "C:\\other.exe"};
    System.Processes[100].Timed = false;
    EXPECT_EQ(Describe(Notepad).ExeName, "other.exe");
    System.Processes[100].ImagePath = "C:\\again.exe";
    EXPECT_EQ(Describe(Notepad).ExeName, "again.exe");
}

TEST_F(ApplicationNamesTest, TheSnapshotsNameWhatTheImageNameQueryDoesNot)
{
    struct {
        const char* Name;
        bool Opens;
        std::string ImagePath;
        bool InSnapshot;
        bool Found;
        std::string ExeName;
    } cases[] = {
        {"image-name query fails", true, "", true, true, "snapshot.exe"},
        {"a path without file name", true, "C:\\tools\\", true, true, "snapshot.exe"},
        {"the process cannot be opened", false, "C:\\x.exe", true, true, "snapshot.exe"},
        {"listed nowhere", true, "", false, false, "before"},
    };
    for (const auto& c : cases) {
        System.Processes[100] = FakeProcessQueries::Process{};
        System.Processes[100].Created = System.ImageQueries + 10;  // a new process each time
        System.Processes[100].Opens = c.Opens;
        System.Processes[100].ImagePath = c.ImagePath;
        System.Snapshots.clear();
        if (c.InSnapshot) System.Snapshots[100] = "snapshot.exe";
        EXPECT_EQ(Describe(Notepad).ExeName, c.ExeName) << c.Name;
        EXPECT_EQ(Found, c.Found) << c.Name;
    }
    // A window no process owns any more.
    EXPECT_EQ(Describe(Window(99)).ExeName, "before");
    EXPECT_FALSE(Found);
    std::string name = "kept";
    EXPECT_FALSE(Names.ExeName(Window(99), &name));
    EXPECT_EQ(name, "kept");
}

// The tool takes input from nothing above its own level; what it cannot read
// counts as above.
TEST_F(ApplicationNamesTest, ElevatedWhenAboveTheCallerOrUnreadable)
{
    struct {
        const char* Name;
        uint32_t Level;
        bool TokenReadable;
        bool Opens;
        uint32_t OwnLevel;
        bool OwnReadable;
        bool Elevated;
    } cases[] = {
        {"the same level", 0x2000, true, true, 0x2000, true, false},
        {"a lower level", 0x1000, true, true, 0x2000, true, false},
        {"high above medium", 0x3000, true, true, 0x2000, true, true},
        {"just above", 0x2001, true, true, 0x2000, true, true},
        {"an elevated caller", 0x3000, true, true, 0x3000, true, false},
        {"token unreadable", 0x2000, false, true, 0x2000, true, true},
        {"process cannot be opened", 0x2000, true, false, 0x2000, true, true},
        {"own token unreadable: as the user", 0x3000, true, true, 0x4000, false, true},
        {"own token unreadable, a normal application", 0x2000, true, true, 0x4000, false, false},
    };
    int created = 10;
    for (const auto& c : cases) {
        ApplicationNames names{System};  // the caller's level is asked once
        System.OwnLevel = c.OwnLevel;
        System.OwnTokenReadable = c.OwnReadable;
        System.Processes[100] = FakeProcessQueries::Process{static_cast<uint64_t>(++created), "C:\\app.exe", c.Level,
                                                            c.Opens, c.TokenReadable};
        ApplicationFacts facts;
        EXPECT_TRUE(names.Describe(Notepad, &facts)) << c.Name;
        EXPECT_EQ(facts.Elevated, c.Elevated) << c.Name;
        // Remembered with the name.
        EXPECT_TRUE(names.Describe(Notepad, &facts)) << c.Name;
        EXPECT_EQ(facts.Elevated, c.Elevated) << c.Name;
    }
}

TEST_F(ApplicationNamesTest, AStoreApplicationIsNamedByTheProcessOfItsContent)
{
    System.Processes[200].ImagePath = "C:\\Windows\\System32\\applicationframehost.exe";
    System.Processes[300].ImagePath = "C:\\Program Files\\WindowsApps\\Calculator.exe";
    System.Processes[300].Level = 0x3000;
    // Its own child windows come first.
    System.Windows[StoreFrame] = {200, {200, 0, 300, 400}};
    ApplicationFacts facts = Describe(StoreFrame);
    EXPECT_EQ(facts.ExeName, "Calculator.exe");
    EXPECT_TRUE(facts.Elevated);
    // Without content of another process the frame keeps the host's name.
    System.Windows[StoreFrame] = {200, {200}};
    facts = Describe(StoreFrame);
    EXPECT_EQ(facts.ExeName, "applicationframehost.exe");
    EXPECT_FALSE(facts.Elevated);
    // Content that cannot be named leaves the host's name too.
    System.Windows[StoreFrame] = {200, {500}};
    EXPECT_EQ(Describe(StoreFrame).ExeName, "applicationframehost.exe");
    // Any other application's child windows are not asked for.
    int asked = System.ChildQueries;
    System.Windows[Notepad].Children = {300};
    EXPECT_EQ(Describe(Notepad).ExeName, "ソフト.exe");
    EXPECT_EQ(System.ChildQueries, asked);
}

TEST_F(ApplicationNamesTest, RemembersABoundedNumberOfProcesses)
{
    for (uint32_t id = 1; id <= RememberedProcesses + 1; ++id) {
        System.Processes[1000 + id].ImagePath = "C:\\p" + std::to_string(id) + ".exe";
        System.Windows[Window(1000 + id)] = {1000 + id, {}};
        EXPECT_EQ(Describe(Window(1000 + id)).ExeName, "p" + std::to_string(id) + ".exe");
    }
    int asked = System.ImageQueries;
    // The newest is still known, the first was let go.
    Describe(Window(1000 + RememberedProcesses + 1));
    EXPECT_EQ(System.ImageQueries, asked);
    EXPECT_EQ(Describe(Window(1001)).ExeName, "p1.exe");
    EXPECT_EQ(System.ImageQueries, asked + 1);
}

} // namespace
