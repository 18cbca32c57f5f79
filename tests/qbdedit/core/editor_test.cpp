/*
 * Checks how the editor finds, loads, names and saves its document. The program folder is entered
 * first, because command line paths are resolved against it and the file dialogs start from it.
 * Loading fills the panel, and from a dialog also the boxes and the caption; the document path
 * then decides whether a save writes at once or asks for a name. Panel files are really written
 * and read, while dialogs, messages and full paths come from a fake platform that records what it
 * was asked.
 */
#include "qbdedit/core/editor.h"

#include "engine/core/file_error.h"
#include "qbdedit/core/document_messages.h"
#include "qbdedit/core/resource_ids.h"
#include "tests/fake_editor_platform.h"
#include "tests/fake_platform.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

namespace {

using Message = FakeEditorPlatform::Message;

const char ProgramFolder[] = "C:\\Program Files\\qb\\";
const char PanelBytes[] = "pos=11,22\r\nsize=300,40\r\n";

// Runs the editor on small real files while the fake platform answers for the system. The members
// are built in the order they are declared, so Os has to come before ThePanel, and both ThePanel
// and EditorOs before TheEditor.
class EditorDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TheEditor.EnterProgramFolder("C:\\Program Files\\qb\\qbdedit.exe"), 0);
        WriteTestFile("document.pnl", PanelBytes);
        // Files left by an earlier run would turn a new document into an existing one or add a
        // backup. A file that is not there makes remove fail, which does no harm here.
        for (const char* name : {"saved.pnl", "fresh.pnl", "skips.pnl", "skips.pnl.bak"}) std::remove(name);
    }

    // The panel moved away from its defaults, so that a reset shows.
    void EditPanel()
    {
        ThePanel.X = 5;
        ThePanel.AddButton("b");
    }

    // What a failed load must leave: no document name and a panel back at its defaults, not the
    // half-edited one.
    void ExpectUntitledDefault()
    {
        EXPECT_EQ(TheEditor.DocumentPath, "");
        EXPECT_EQ(ThePanel.X, 0);
        EXPECT_EQ(ThePanel.Width, 64);
        EXPECT_TRUE(ThePanel.Buttons.empty());
    }

    FakePlatform Os;
    Panel ThePanel{Os};
    FakeEditorPlatform EditorOs;
    Editor TheEditor{ThePanel, EditorOs};
    FakeDialog Dialog;
};

TEST(CommandLineArgumentsTest, StartAfterTheProgramNameAndItsBlanks)
{
    // A quoted program name ends at its closing quote, any other at the first blank or tab. Only
    // the blanks before the arguments are dropped; the one after a.pnl stays. An unclosed quote
    // takes the whole line and leaves no arguments.
    const struct {
        const wchar_t* CommandLine;
        const wchar_t* Arguments;
    } cases[] = {
        {L"qbdedit.exe \"panel\\\x30E1\x30E2.pnl\"", L"\"panel\\\x30E1\x30E2.pnl\""},
        {L"\"C:\\my tools\\qbdedit.exe\" \t a.pnl ", L"a.pnl "},
        {L"C:\\tools\\qbdedit.exe\ta b.pnl", L"a b.pnl"},
        {L"qbdedit.exe", L""},
        {L"\"C:\\my tools\\qbdedit.exe", L""},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgumentsAfterProgramName(c.CommandLine), c.Arguments);
}

TEST(CommandLinePathTest, OneLeadingAndOneTrailingQuoteAreLeftOutAndNothingElseParsed)
{
    // The quotes are dropped independently, so one alone at either end goes too. A single quote
    // counts only once and leaves an empty path. Blanks outside the quotes are kept, and then the
    // quotes are no longer at the ends and stay.
    const struct {
        const char* CommandLine;
        const char* Path;
    } cases[] = {
        {"\"C:\\my panels\\a.pnl\"", "C:\\my panels\\a.pnl"},
        {"C:\\my panels\\a.pnl", "C:\\my panels\\a.pnl"},
        {"\"panel\\a.pnl", "panel\\a.pnl"},
        {"panel\\a.pnl\"", "panel\\a.pnl"},
        {"\"a\"b\"", "a\"b"},
        {"\"", ""},
        {" \"a.pnl\" ", " \"a.pnl\" "},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandLinePath(c.CommandLine), c.Path) << c.CommandLine;
}

TEST(TitleTest, NamesTheFileAfterItsLastBackslash)
{
    // A search by bytes would take the second half of ソ for the last separator and leave only .pnl
    // as the name.
    const struct {
        const char* Path;
        const char* Title;
    } cases[] = {
        {"", "QBDEdit"},
        {"C:\\qb\\panel\\a b.pnl", "QBDEdit - a b.pnl"},
        {"a.pnl", "QBDEdit - a.pnl"},
        // The second byte of ソ and 表 is a backslash.
        {"C:\\表\\ソ.pnl", "QBDEdit - ソ.pnl"},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleOf(c.Path), c.Title) << c.Path;
}

TEST_F(EditorDocumentTest, CommandLineIsResolvedInTheProgramFolderAndLoaded)
{
    // The fake turns the path into the name of the real test file, so the load that follows reads
    // PanelBytes.
    EditorOs.FullPaths["panel\\document.pnl"] = "document.pnl";
    TheEditor.OpenCommandLine("\"panel\\document.pnl\"");
    // The record joins the base folder and the path asked for with a bar; the quotes are already
    // gone.
    EXPECT_EQ(EditorOs.FullPathAsked, (std::vector<std::string>{std::string(ProgramFolder) + "|panel\\document.pnl"}));
    EXPECT_EQ(TheEditor.DocumentPath, "document.pnl");
    EXPECT_EQ(ThePanel.X, 11);
    EXPECT_EQ(ThePanel.Width, 300);
    EXPECT_TRUE(EditorOs.Messages.empty());
}

TEST_F(EditorDocumentTest, EmptyCommandLineOpensNothing)
{
    TheEditor.OpenCommandLine("");
    EXPECT_TRUE(EditorOs.FullPathAsked.empty());
    EXPECT_TRUE(EditorOs.Messages.empty());
    EXPECT_EQ(TheEditor.DocumentPath, "");
}

TEST_F(EditorDocumentTest, CommandLineFileNotThereYetIsANewPanelButOneThatCannotBeReadFails)
{
    // Three outcomes: an absent file starts a new panel under its full path, a present one that
    // cannot be opened is an error, and a path that does not fit is reported as it was typed,
    // since there is no full path to show.
    const struct {
        const char* Path;
        bool Present;  // there, but the reader cannot open it
        bool Fits;
        const char* Message;  // none: a new default panel under the path
        const char* Document;
    } cases[] = {
        {"new.pnl", false, true, nullptr, "C:\\Program Files\\qb\\new.pnl"},
        {"locked.pnl", true, true, "パネルの読み込みに失敗しました\nC:\\Program Files\\qb\\locked.pnl", ""},
        {"long.pnl", false, false, "パネルの読み込みに失敗しました\nlong.pnl", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EditorOs.Messages.clear();
        EditorOs.FullPathFits = c.Fits;
        // Only the fake says the file is there; no real one exists, so opening it fails.
        if (c.Present) EditorOs.PresentFiles.insert(std::string(ProgramFolder) + c.Path);
        // An old name and an edited panel, so that a case which changed nothing would be noticed.
        TheEditor.DocumentPath = "before.pnl";
        EditPanel();
        TheEditor.OpenCommandLine((std::string("\"") + c.Path + "\"").c_str());
        if (c.Message != nullptr) {
            // The owner is null because no dialog is involved in opening the command line.
            EXPECT_EQ(EditorOs.Messages, (std::vector<Message>{{nullptr, c.Message}}));
        } else {
            EXPECT_TRUE(EditorOs.Messages.empty());
        }
        EXPECT_EQ(TheEditor.DocumentPath, c.Document);
        EXPECT_EQ(ThePanel.X, 0);
        EXPECT_EQ(ThePanel.Width, 64);
        EXPECT_TRUE(ThePanel.Buttons.empty());
    }
}

TEST_F(EditorDocumentTest, NewPanelFromTheCommandLineIsTitledAndSavedThereWithoutAsking)
{
    EditorOs.FullPaths["panel\\fresh.pnl"] = "fresh.pnl";
    TheEditor.OpenCommandLine("\"panel\\fresh.pnl\"");
    TheEditor.UpdateTitle(Dialog);
    EXPECT_EQ(Dialog.Captions, (std::vector<std::string>{"QBDEdit - fresh.pnl"}));
    // Opening a path that does not exist yet must not create the file.
    EXPECT_EQ(ReadTestFile("fresh.pnl"), "");
    ThePanel.AddButton("new");
    TheEditor.SaveOrSaveAs(Dialog);
    // The path from the command line counts as the document's name, so the save has no reason to
    // ask.
    EXPECT_TRUE(EditorOs.FileDialogs.empty());
    EXPECT_TRUE(EditorOs.Messages.empty());
    const std::string saved = ReadTestFile("fresh.pnl");
    // Ten characters: seven of the position, two for the line end and the first letter of the next
    // line.
    EXPECT_EQ(saved.substr(0, 10), "pos=0,0\r\nf");
    EXPECT_NE(saved.find("btn=0,0,32,16,\"new\","), std::string::npos);
    // There was no earlier file whose content could go into a backup.
    EXPECT_EQ(ReadTestFile("fresh.pnl.bak"), "");
}

TEST_F(EditorDocumentTest, LoadThatPassedOverLinesListsThemOnceAndTheFirstSaveKeepsTheFileAsItWas)
{
    const std::string bytes = "pos=11,22\r\nno equals\r\nsize=300,40\r\nbtn=\"open\r\n";
    WriteTestFile("skips.pnl", bytes);
    EditorOs.FileAnswer = FileChosen;
    EditorOs.ChosenFile = "skips.pnl";
    TheEditor.OpenDocument(Dialog);
    EXPECT_EQ(EditorOs.Messages, (std::vector<Message>{{Dialog.Handle, "パネルファイルの次の行を読み飛ばしました\n"
                                                                       "skips.pnl\n\n"
                                                                       "2行目: 「=」がありません\n"
                                                                       "4行目: 引用符が閉じていません\n\n"
                                                                       "上書き保存するとこれらの行は消えます。"
                                                                       "元のファイルはskips.pnl.bakに残ります"}}));
    EXPECT_EQ(Dialog.Texts[IDC_WIDTH], "300");
    TheEditor.SaveOrSaveAs(Dialog);
    // The backup holds the old file byte for byte, including the lines the panel never took in.
    // The saved file is written from the panel and so loses them.
    EXPECT_EQ(ReadTestFile("skips.pnl.bak"), bytes);
    EXPECT_EQ(ReadTestFile("skips.pnl").find("no equals"), std::string::npos);
    // Still only the message from the load: saving does not list the lines again.
    EXPECT_EQ(EditorOs.Messages.size(), 1u);
}

TEST_F(EditorDocumentTest, OpenAsksForAnExistingPanelFileInThePanelFolder)
{
    TheEditor.DocumentPath = "C:\\before.pnl";
    // The request names its folder as panel, without a full path, so the current folder has to be
    // set back to the program folder before the dialog opens.
    EditorOs.CurrentFolder = "elsewhere";
    TheEditor.OpenDocument(Dialog);
    ASSERT_EQ(EditorOs.FileDialogs.size(), 1u);
    const auto& asked = EditorOs.FileDialogs[0];
    EXPECT_EQ(asked.Owner, Dialog.Handle);
    EXPECT_EQ(asked.CurrentFolder, ProgramFolder);
    EXPECT_EQ(RequestText(asked.Request),
              RequestText({FileOpen, "パネルの読み込み", "パネル(*.pnl)", "*.pnl", "pnl", "panel", "C:\\before.pnl"}));
    // Cancelled: nothing changes.
    EXPECT_EQ(TheEditor.DocumentPath, "C:\\before.pnl");
    // The boxes are not even refilled with the same values.
    EXPECT_TRUE(Dialog.Captions.empty());
    EXPECT_TRUE(Dialog.Texts.empty());
}

TEST_F(EditorDocumentTest, OpenedFileFillsTheFieldsAndNamesTheCaption)
{
    EditorOs.FileAnswer = FileChosen;
    EditorOs.ChosenFile = "document.pnl";
    TheEditor.OpenDocument(Dialog);
    EXPECT_EQ(ThePanel.X, 11);
    EXPECT_EQ(Dialog.Texts[IDC_POS_X], "11");
    EXPECT_EQ(Dialog.Captions, (std::vector<std::string>{"QBDEdit - document.pnl"}));

    // A missing file chosen in the dialog is an error, unlike one named on the command line, which
    // starts a new panel. The boxes and the caption follow the reset too.
    EditorOs.ChosenFile = "missing.pnl";
    EditPanel();
    TheEditor.OpenDocument(Dialog);
    EXPECT_EQ(EditorOs.Messages, (std::vector<Message>{{Dialog.Handle, ReadFailedText("missing.pnl")}}));
    ExpectUntitledDefault();
    EXPECT_EQ(Dialog.Texts[IDC_POS_X], "0");
    EXPECT_EQ(Dialog.Captions.back(), "QBDEdit");
}

TEST_F(EditorDocumentTest, SaveOnAnUntitledDocumentAsksLikeSaveAsAndCancelWritesNothing)
{
    TheEditor.SaveOrSaveAs(Dialog);
    ASSERT_EQ(EditorOs.FileDialogs.size(), 1u);
    const auto& asked = EditorOs.FileDialogs[0];
    // Same request as for opening, except for the mode, the title and the empty path of an
    // untitled document.
    EXPECT_EQ(RequestText(asked.Request), RequestText({FileSave, "パネルの保存", "パネル(*.pnl)", "*.pnl", "pnl", "panel", ""}));
    EXPECT_EQ(asked.CurrentFolder, ProgramFolder);
    EXPECT_EQ(TheEditor.DocumentPath, "");
    EXPECT_TRUE(Dialog.Captions.empty());
    EXPECT_TRUE(EditorOs.Messages.empty());
}

TEST_F(EditorDocumentTest, SaveWritesTheNamedDocumentWithoutAsking)
{
    TheEditor.DocumentPath = "saved.pnl";
    ThePanel.X = 77;
    TheEditor.SaveOrSaveAs(Dialog);
    EXPECT_TRUE(EditorOs.FileDialogs.empty());
    EXPECT_EQ(ReadTestFile("saved.pnl").substr(0, 11), "pos=77,0\r\nf");
}

TEST_F(EditorDocumentTest, SaveAsThatCannotWriteReportsItAndTheCaptionNamesTheNewFile)
{
    EditorOs.FileAnswer = FileChosen;
    // The folder does not exist, so the write must fail. The caption shows what follows the last
    // backslash.
    EditorOs.ChosenFile = "missing-folder/sub\\new.pnl";
    TheEditor.SaveDocumentAs(Dialog);
    // The reason is the system's for the failed write, not one a later call left.
    ASSERT_EQ(EditorOs.ErrorsAsked.size(), 1u);
    // Neither no error nor the editor's own refusal, so the number has to come from the system.
    EXPECT_NE(EditorOs.ErrorsAsked[0], FileErrorNone);
    EXPECT_NE(EditorOs.ErrorsAsked[0], FileErrorRefused);
    EXPECT_EQ(EditorOs.Messages, (std::vector<Message>{{Dialog.Handle, "保存に失敗しました\nmissing-folder/sub\\new.pnl\n"
                                                                       "reason " +
                                                                           std::to_string(EditorOs.ErrorsAsked[0])}}));
    // The new path is taken over although nothing was written, so a later plain save goes to the
    // same place.
    EXPECT_EQ(TheEditor.DocumentPath, "missing-folder/sub\\new.pnl");
    EXPECT_EQ(Dialog.Captions, (std::vector<std::string>{"QBDEdit - new.pnl"}));

    EditorOs.Messages.clear();
    EditorOs.ChosenFile = "saved.pnl";
    TheEditor.SaveDocumentAs(Dialog);
    EXPECT_TRUE(EditorOs.Messages.empty());
    EXPECT_FALSE(ReadTestFile("saved.pnl").empty());
    EXPECT_EQ(Dialog.Captions.back(), "QBDEdit - saved.pnl");
}

// A path that does not fit the file name buffer is refused, not cut.
TEST_F(EditorDocumentTest, ChosenPathTooLongIsRefusedWithTheFailureMessage)
{
    TheEditor.DocumentPath = "document.pnl";
    EditorOs.FileAnswer = FileTooLong;
    TheEditor.SaveDocumentAs(Dialog);
    TheEditor.OpenDocument(Dialog);
    // In the order of the calls, save first. The messages carry no path, since none was returned
    // whole.
    EXPECT_EQ(EditorOs.Messages,
              (std::vector<Message>{{Dialog.Handle, SaveFailedMessage}, {Dialog.Handle, ReadFailedMessage}}));
    // The old name stays, so the next save still goes to the old file.
    EXPECT_EQ(TheEditor.DocumentPath, "document.pnl");
    EXPECT_TRUE(Dialog.Captions.empty());
}

TEST_F(EditorDocumentTest, ProgramFolderIsTheExecutablesFolderWithItsBackslash)
{
    EXPECT_EQ(TheEditor.ProgramFolder, ProgramFolder);
    EXPECT_EQ(EditorOs.CurrentFolder, ProgramFolder);
    // Without a backslash there is no folder to enter, and the call fails.
    EXPECT_EQ(TheEditor.EnterProgramFolder("qbdedit.exe"), -1);
    // The folder with its backslash fills a 260-byte buffer at most.
    auto folderOf = [](size_t chars) { return "C:\\" + std::string(chars - 4, 'f') + "\\"; };
    // folderOf gives exactly the length asked for: three characters for the drive, chars - 4
    // letters and one backslash.
    const std::string longest = folderOf(MaxPathChars);
    // The program's name takes the whole path past the limit, yet it is accepted: only the folder
    // part is measured.
    EXPECT_EQ(TheEditor.EnterProgramFolder((longest + "qbdedit.exe").c_str()), 0);
    EXPECT_EQ(EditorOs.CurrentFolder, longest);
    EXPECT_EQ(TheEditor.EnterProgramFolder((folderOf(MaxPathChars + 1) + "qbdedit.exe").c_str()), -1);
    // A refused folder leaves the one entered before in place.
    EXPECT_EQ(TheEditor.ProgramFolder, longest);
}

} // namespace
