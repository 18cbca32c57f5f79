/*
 * Checks how a Panel is read from and written to its text file, and how its button and key lists
 * are changed. Most tests write a file, load it, look at the model and often save it again to
 * compare the bytes, so the order and spelling of the saved lines are fixed here too. FakePlatform
 * takes the place of image loading and records the loaded paths and the number of live images,
 * which shows both needless loads and images that were not released.
 */
#include "engine/core/panel.h"

#include "tests/fake_platform.h"
#include "tests/skipped_lines.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// These lines are written even when a panel has no buttons or keys, in this order. Colours are
// red, green, blue and opacity, but bkcolor has no opacity.
const char ResetPanelFile[] =
    "pos=0,0\r\n"
    "fixpos=0\r\n"
    "size=64,64\r\n"
    "bkcolor=255,255,255\r\n"
    "texture=\"\"\r\n"
    "font=\"ＭＳ ゴシック\",12,0,0,0,0,0,0,0,128,0,0,0,0,0\r\n"
    "fontcol=0,0,0,255\r\n"
    "fontaa=0\r\n"
    "frmcol=0,0,0,255\r\n"
    "btncoln=224,224,255,255\r\n"
    "btncolo=255,240,208,255\r\n"
    "btncolp=255,224,176,255\r\n"
    "btncolt=96,96,255,255\r\n";

// The values differ from the defaults, so a field that is not loaded shows up. The captions hold a
// comma within quotes, characters whose second byte is a backslash, and no text at all. The
// spelling must be exactly what a save writes, because the saved file is compared with this text.
const char RichPanelFile[] =
    "pos=-120,845\r\n"
    "fixpos=1\r\n"
    "size=300,48\r\n"
    "bkcolor=16,32,48\r\n"
    "texture=\"skin.png\"\r\n"
    "font=\"ＭＳ Ｐゴシック\",-14,0,0,0,700,1,0,0,128,3,2,1,49,0\r\n"
    "fontcol=1,2,3,200\r\n"
    "fontaa=1\r\n"
    "frmcol=10,20,30,40\r\n"
    "btncoln=50,60,70,80\r\n"
    "btncolo=90,100,110,120\r\n"
    "btncolp=130,140,150,160\r\n"
    "btncolt=170,180,190,0\r\n"
    "btn=0,0,40,24,\"戻す, 元に\",4097,90,0,0,0,16,16\r\n"
    "btn=40,0,40,24,\"ソ表能\",8450,65,0,16,0,20,12\r\n"
    "btn=80,0,40,24,\"\",3,244,0,0,0,16,16\r\n"
    "btn=120,0,60,24,\"保存\",4,0,4294967295,0,0,16,16\r\n"
    "btn=180,0,40,24,\"ラベル\",0,97,0,0,0,16,16\r\n"
    "key=65,66,3\r\n"
    "key=256,13,16\r\n";

class PanelFileTest : public ::testing::Test {
protected:
    // Os has to stand before ThePanel, which is constructed from it; members are destroyed in
    // reverse order, so the panel goes first.
    FakePlatform Os;
    Panel ThePanel{Os};
};

TEST_F(PanelFileTest, ResetModelSavesTheThirteenLineFileAndLoadsBackTheSame)
{
    ASSERT_EQ(ThePanel.SavePanel("reset.pnl"), 0);
    EXPECT_EQ(ReadTestFile("reset.pnl"), ResetPanelFile);
    // Without these changes the checks after the load would pass even if it set nothing.
    ThePanel.X = 5;
    ThePanel.FontFace.lfHeight = 30;
    ASSERT_EQ(ThePanel.LoadPanel("reset.pnl"), 0);
    EXPECT_EQ(ThePanel.X, 0);
    EXPECT_EQ(ThePanel.FontFace.lfHeight, 12);
    EXPECT_EQ(ThePanel.Width, 64);
    EXPECT_STREQ(ThePanel.FontFace.lfFaceName, DefaultFaceName);
    EXPECT_TRUE(ThePanel.TexturePath.empty());
    EXPECT_EQ(ThePanel.TextureImage, nullptr);
    EXPECT_TRUE(ThePanel.Buttons.empty());
}

// A new document after a loaded one keeps nothing of it: no key list, no texture.
TEST_F(PanelFileTest, ResetAfterARichPanelLeavesOnlyTheDefaults)
{
    WriteTestFile("rich.pnl", RichPanelFile);
    ASSERT_EQ(ThePanel.LoadPanel("rich.pnl"), 0);
    ThePanel.ResetPanel();
    // PanelText is what a save would write, so one comparison covers the saved fields. It holds
    // the texture's name but not its image, which is checked separately.
    EXPECT_EQ(ThePanel.PanelText(), ResetPanelFile);
    EXPECT_TRUE(ThePanel.KeyList.empty());
    EXPECT_EQ(ThePanel.TextureImage, nullptr);
    EXPECT_EQ(Os.LiveImages, 0);
}

TEST_F(PanelFileTest, RichFileLoadsEveryFieldAndSavesBackByteIdentical)
{
    WriteTestFile("rich.pnl", RichPanelFile);
    ASSERT_EQ(ThePanel.LoadPanel("rich.pnl"), 0);
    EXPECT_EQ(ThePanel.X, -120);
    EXPECT_EQ(ThePanel.FixPos, 1);
    // The top byte is opacity, followed by red, green and blue: 16,32,48 becomes 102030 with FF in
    // front, and 1,2,3,200 below becomes C8010203.
    EXPECT_EQ(ThePanel.BkColor, 0xFF102030u);
    EXPECT_EQ(ThePanel.FontColor, 0xC8010203u);
    EXPECT_EQ(ThePanel.BtnColToggle, 0x00AAB4BEu);
    EXPECT_EQ(ThePanel.FontFace.lfWeight, 700);
    EXPECT_EQ(ThePanel.FontFace.lfPitchAndFamily, 49);
    ASSERT_EQ(ThePanel.Buttons.size(), 5u);
    EXPECT_EQ(ThePanel.Buttons[0].Caption, "戻す, 元に");
    // Kind packs the way of pressing, the texture flag and the modifiers into one number; the
    // file's 8450 is 0x2102.
    EXPECT_EQ(ThePanel.Buttons[1].Kind, BtnShot | BtnTexture | (ModShift << KindModifierShift));
    EXPECT_EQ(ThePanel.Buttons[1].TexHeight, 12);
    EXPECT_EQ(ThePanel.Buttons[1].Height, 24);
    // The largest unsigned 32-bit number; reading it as a signed one would lose it.
    EXPECT_EQ(ThePanel.Buttons[3].MenuId, 4294967295u);
    ASSERT_EQ(ThePanel.KeyList.size(), 2u);
    EXPECT_EQ(ThePanel.KeyList[1].Input, 256);
    EXPECT_EQ(ThePanel.TexturePath, "skin.png");
    EXPECT_EQ(Os.LoadedPaths, (std::vector<std::string>{"skin.png"}));
    ASSERT_EQ(ThePanel.SavePanel("rich-saved.pnl"), 0);
    EXPECT_EQ(ReadTestFile("rich-saved.pnl"), RichPanelFile);
}

TEST_F(PanelFileTest, MalformedRecordsAreSkippedOneByOne)
{
    // A button needs 12 values and a font 14, so "eleven" and "thirteen", named after their
    // counts, are dropped. A key's input may go up to 265 but its output only up to 255. Keys
    // match in any case, while the space in "size =" belongs to the key and makes it unknown. A
    // fourth value after bkcolor is surplus and does no harm.
    WriteTestFile("malformed.pnl",
                  "btn=0,0,10,10,\"eleven\",1,65,0,0,0,16\r\n"
                  "btn=0,0,10,10,\"twelve\",1,65,0,0,0,16,16\r\n"
                  "key=266,1,0\r\nkey=1,256,0\r\nkey=-1,1,0\r\nkey=265,255,0\r\n"
                  "font=\"thirteen\",1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                  "FONT=\"fourteen\",1,2,3,4,5,6,7,8,9,10,11,12,13\r\n"
                  "Pos=7,8\r\nBTNCOLN=1,2,3\r\nbkcolor=1,2,3,4\r\nsize =9,9\r\n");
    ASSERT_EQ(ThePanel.LoadPanel("malformed.pnl"), 0);
    ASSERT_EQ(ThePanel.Buttons.size(), 1u);
    EXPECT_EQ(ThePanel.Buttons[0].Caption, "twelve");
    ASSERT_EQ(ThePanel.KeyList.size(), 1u);
    EXPECT_EQ(ThePanel.KeyList[0].Input, 265);
    EXPECT_STREQ(ThePanel.FontFace.lfFaceName, "fourteen");
    EXPECT_EQ(ThePanel.FontFace.lfPitchAndFamily, 13);
    // Thirteen different numbers in a row would reveal two swapped fields.
    const LogFontA& f = ThePanel.FontFace;
    EXPECT_EQ((std::vector<int32_t>{f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic,
                                    f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision,
                                    f.lfQuality, f.lfPitchAndFamily}),
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(ThePanel.X, 7);
    EXPECT_EQ(ThePanel.BtnColNormal, 0xFFE0E0FFu);  // three components are too few
    EXPECT_EQ(ThePanel.BkColor, 0xFF010203u);       // the background is always opaque
    EXPECT_EQ(ThePanel.Width, 64);
    using R = SkipReason;
    EXPECT_EQ(SkipsOf(ThePanel.LastLoadReport()),
              (std::vector<Skip>{{1, R::TooFewValues}, {3, R::NumberOutOfRange}, {4, R::NumberOutOfRange},
                                 {5, R::NumberOutOfRange}, {7, R::TooFewValues}, {10, R::TooFewValues},
                                 {12, R::UnknownKey}}));
}

TEST_F(PanelFileTest, FileNamingOnlyPosKeepsTheRestButDropsButtons)
{
    WriteTestFile("rich.pnl", RichPanelFile);
    WriteTestFile("pos-only.pnl", "pos=3,4\r\n");
    ASSERT_EQ(ThePanel.LoadPanel("rich.pnl"), 0);
    // A load empties the lists and the texture but overwrites other fields only when the file
    // names them. So the width of 300 survives from the rich file, while its skin is dropped and
    // the image released.
    ASSERT_EQ(ThePanel.LoadPanel("pos-only.pnl"), 0);
    EXPECT_EQ(ThePanel.X, 3);
    EXPECT_EQ(ThePanel.Width, 300);
    EXPECT_EQ(ThePanel.BkColor, 0xFF102030u);
    EXPECT_STREQ(ThePanel.FontFace.lfFaceName, "ＭＳ Ｐゴシック");
    EXPECT_TRUE(ThePanel.Buttons.empty());
    EXPECT_TRUE(ThePanel.KeyList.empty());
    EXPECT_TRUE(ThePanel.TexturePath.empty());
    EXPECT_EQ(Os.LiveImages, 0);
}

TEST_F(PanelFileTest, FailedLoadLeavesModelUnchangedAndUnterminatedQuoteSkipsItsLineAlone)
{
    ThePanel.AddButton("keep");
    EXPECT_EQ(ThePanel.LoadPanel("missing.pnl"), -1);
    EXPECT_EQ(ThePanel.Buttons.size(), 1u);
    EXPECT_TRUE(ThePanel.LastLoadReport().IsWhole());
    WriteTestFile("quote.pnl", "pos=1,1\r\nbtn=0,0,1,1,\"open,1,65,0,0,0,16,16\r\npos=2,2\r\n");
    EXPECT_EQ(ThePanel.LoadPanel("quote.pnl"), 0);
    EXPECT_EQ(ThePanel.X, 2);
    EXPECT_TRUE(ThePanel.Buttons.empty());
    EXPECT_EQ(SkipsOf(ThePanel.LastLoadReport()), (std::vector<Skip>{{2, SkipReason::UnterminatedQuote}}));
}

TEST_F(PanelFileTest, TextureLiesInThePanelFileFolder)
{
    MakeTestFolder("texdir");
    // The second byte of ソ is a backslash. Looking for the last backslash byte by byte would split
    // the character and yield a wrong folder.
    WriteTestFile("texdir\\ソフト.pnl", "texture=\"skin.png\"\r\n");
    ASSERT_EQ(ThePanel.LoadPanel("texdir\\ソフト.pnl"), 0);
    EXPECT_EQ(ThePanel.TexturePath, "texdir\\skin.png");
    ThePanel.SetTexture("no-folder.png");
    ASSERT_EQ(ThePanel.SavePanel("tex.pnl"), 0);
    EXPECT_NE(ReadTestFile("tex.pnl").find("texture=\"no-folder.png\"\r\n"), std::string::npos);
    // Only the file name is saved, since a load looks for the texture in the panel file's folder.
    // The 表 in the name also ends in a backslash byte and must not be cut there.
    ThePanel.SetTexture("C:\\ソフト\\表.png");
    ASSERT_EQ(ThePanel.SavePanel("tex.pnl"), 0);
    EXPECT_NE(ReadTestFile("tex.pnl").find("texture=\"表.png\"\r\n"), std::string::npos);
    ThePanel.SetTexture("");
    EXPECT_EQ(ThePanel.TextureImage, nullptr);
    EXPECT_EQ(Os.LiveImages, 0);
}

TEST_F(PanelFileTest, SettingTheTextureItAlreadyHasReloadsIt)
{
    ThePanel.SetTexture("skin.png");
    // The argument points into TexturePath itself, so SetTexture must be done with it, or have
    // copied it, before it changes that member.
    ThePanel.SetTexture(ThePanel.TexturePath.c_str());
    EXPECT_EQ(ThePanel.TexturePath, "skin.png");
    ASSERT_NE(ThePanel.TextureImage, nullptr);
    EXPECT_EQ(static_cast<FakePlatform::Image*>(ThePanel.TextureImage)->Path, "skin.png");
    EXPECT_EQ(Os.LoadedPaths, (std::vector<std::string>{"skin.png", "skin.png"}));
    // Two loads but one live image: the old one has been released.
    EXPECT_EQ(Os.LiveImages, 1);
}

TEST_F(PanelFileTest, TextValuesThatWouldBreakTheRecordAreCleanedWhenSaving)
{
    // 15 double-byte characters and one more: 32 bytes, one too many.
    ThePanel.SetFaceName("あいうえおかきくけこさしすせそた");
    // lfFaceName has 32 bytes, one of them for the terminating zero. Fifteen characters take 30,
    // and the 31st byte stays free because half a character must not be kept.
    EXPECT_STREQ(ThePanel.FontFace.lfFaceName, "あいうえおかきくけこさしすせそ");
    ThePanel.SetFaceName("abcdefghijklmnopqrstuvwxyz01234あ");
    // 31 single-byte characters fill the field exactly.
    EXPECT_STREQ(ThePanel.FontFace.lfFaceName, "abcdefghijklmnopqrstuvwxyz01234");
    ThePanel.SetFaceName("abcdefghijklmnopqrstuvwxyz0123あ");
    // After 30 bytes one is left, too little for a character of two.
    EXPECT_STREQ(ThePanel.FontFace.lfFaceName, "abcdefghijklmnopqrstuvwxyz0123");
    // An odd number of quotes left in would open a quote the line never closes.
    int index = ThePanel.AddButton("say \"hi\"\r\nnow, 5\"");
    // The caption is changed in the model directly, so cleaning it is up to the save. Quotes and
    // line breaks are dropped, the comma stays because the caption is quoted, and the 300 further
    // bytes must come through uncut.
    ThePanel.Buttons[index].Caption += std::string(300, 'x');
    ASSERT_EQ(ThePanel.SavePanel("clean.pnl"), 0);
    ASSERT_EQ(ThePanel.LoadPanel("clean.pnl"), 0);
    ASSERT_EQ(ThePanel.Buttons.size(), 1u);
    EXPECT_EQ(ThePanel.Buttons[0].Caption, "say hinow, 5" + std::string(300, 'x'));
}

TEST_F(PanelFileTest, CaptionIsCutOnlyAsFarAsItsLineNeedsAndNeverInsideACharacter)
{
    // Empty numbers read as 0 and are saved one byte longer each, so this
    // caption of 1008 bytes fits the file but not the saved line, which has
    // room for 995 bytes of it: the 995th is the first byte of a character.
    std::string words;
    // 503 characters of two bytes and the two letters make 1008 bytes. The eleven zeros raise the
    // text around the caption from 17 to 28 bytes, and 28 + 995 gives a line of 1023.
    for (int i = 0; i < 503; ++i) words += "あ";
    std::string caption = "xy" + words;
    WriteTestFile("long-caption.pnl", "btn=,,,,\"" + caption + "\",,,,,,,\r\n");
    ASSERT_EQ(ThePanel.LoadPanel("long-caption.pnl"), 0);
    ASSERT_EQ(ThePanel.Buttons.size(), 1u);
    ASSERT_EQ(ThePanel.Buttons[0].Caption.size(), caption.size());
    ASSERT_EQ(ThePanel.SavePanel("long-caption.pnl"), 0);
    std::string saved = ReadTestFile("long-caption.pnl");
    // 994 bytes are "xy" and 496 whole characters; a 995th would be half of the next one.
    std::string cut = caption.substr(0, 994);
    EXPECT_NE(saved.find("\r\nbtn=0,0,0,0,\"" + cut + "\",0,0,0,0,0,0,0\r\n"), std::string::npos);
    ASSERT_EQ(ThePanel.LoadPanel("long-caption.pnl"), 0);
    ASSERT_EQ(ThePanel.Buttons.size(), 1u);
    // Comparing within EXPECT_TRUE keeps the failure message to the size instead of printing both
    // long texts.
    EXPECT_TRUE(ThePanel.Buttons[0].Caption == cut) << ThePanel.Buttons[0].Caption.size() << " bytes";
}

TEST_F(PanelFileTest, TextInMemoryLoadsAsTheFileDoesWithTexturesFromTheGivenFolder)
{
    const std::string text = "size=30,40\r\ntexture=\"skin.png\"\r\n";
    // The folder is put in front of the name as it is, so it has to bring its own backslash.
    ASSERT_EQ(ThePanel.LoadPanelText(text.data(), text.size(), "panel\\"), 0);
    EXPECT_EQ(ThePanel.Width, 30);
    EXPECT_EQ(ThePanel.TexturePath, "panel\\skin.png");
    // A text of no length fails and leaves the model, including its texture, as it was.
    EXPECT_EQ(ThePanel.LoadPanelText(text.data(), 0, ""), -1);
    EXPECT_EQ(ThePanel.TexturePath, "panel\\skin.png");

    // An empty name means no texture, not the folder itself.
    const std::string none = "texture=\"\"\r\n";
    ASSERT_EQ(ThePanel.LoadPanelText(none.data(), none.size(), "panel\\"), 0);
    EXPECT_TRUE(ThePanel.TexturePath.empty());
    EXPECT_EQ(ThePanel.TextureImage, nullptr);
    EXPECT_EQ(Os.LiveImages, 0);
}

TEST_F(PanelFileTest, SaveOverAFileWithSkippedLinesKeepsItOnceAndSaveAsOtherNone)
{
    // Files from an earlier run could pass for copies made by this one.
    for (const char* name : {"skipping.pnl", "skipping.pnl.bak", "saved-as.pnl", "saved-as.pnl.bak"}) std::remove(name);
    // The added button has 2 of its 12 values, so the load skips it and a save over the file would
    // lose it.
    const std::string text = std::string(RichPanelFile) + "btn=1,2\r\n";
    WriteTestFile("skipping.pnl", text);
    ASSERT_EQ(ThePanel.LoadPanel("skipping.pnl"), 0);
    // Saving under another name leaves the original intact, so no copy is made and the one for
    // skipping.pnl stays due.
    ASSERT_EQ(ThePanel.SavePanel("saved-as.pnl"), 0);
    EXPECT_EQ(ReadTestFile("saved-as.pnl.bak"), "");
    ASSERT_EQ(ThePanel.SavePanel("skipping.pnl"), 0);
    EXPECT_EQ(ReadTestFile("skipping.pnl.bak"), text);
    EXPECT_EQ(ReadTestFile("skipping.pnl"), RichPanelFile);
    ThePanel.X = 1;
    // A second copy here would replace the kept text with a file that already lacks the skipped
    // line.
    ASSERT_EQ(ThePanel.SavePanel("skipping.pnl"), 0);
    EXPECT_EQ(ReadTestFile("skipping.pnl.bak"), text);
}

TEST_F(PanelFileTest, SaveThatCannotReplaceTheFileFailsAndLeavesNoTemporary)
{
    std::remove("a-folder.pnl");
    // A folder of that name cannot be replaced by a file, so the save fails and has to clear away
    // its temporary file.
    MakeTestFolder("a-folder.pnl");
    EXPECT_EQ(ThePanel.SavePanel("a-folder.pnl"), -1);
    EXPECT_TRUE(TemporariesOf("a-folder.pnl").empty());
    EXPECT_EQ(ThePanel.SavePanel(""), -1);
}

TEST_F(PanelFileTest, ListOperations)
{
    EXPECT_EQ(ThePanel.AddButton(nullptr), 0);
    EXPECT_EQ(ThePanel.AddButton("b"), 1);
    EXPECT_EQ(ThePanel.AddButton("c"), 2);
    // The reference points into Buttons, so it is read before the list changes again.
    const PanelButton& fresh = ThePanel.Buttons[0];
    EXPECT_EQ(fresh.Caption, "");
    EXPECT_EQ(fresh.Width, 32);
    EXPECT_EQ(fresh.Height, 16);
    EXPECT_EQ(fresh.Kind, BtnPush);
    EXPECT_EQ(fresh.KeyCode, 0x61);
    // With three buttons, 3 is the first index past the end and is ignored, as are 7 and -1 below.
    // Removing 1 moves "c" up into its place.
    ThePanel.RemoveButton(3);
    ThePanel.RemoveButton(1);
    ThePanel.RemoveButton(7);
    ThePanel.RemoveButton(-1);
    ASSERT_EQ(ThePanel.Buttons.size(), 2u);
    EXPECT_EQ(ThePanel.Buttons[1].Caption, "c");
    // AddKey returns the index of the new entry, or -1 when a code is out of range, in which case
    // nothing is added.
    EXPECT_EQ(ThePanel.AddKey(265, 255, 0), 0);
    EXPECT_EQ(ThePanel.AddKey(0, 0, 0), 1);
    EXPECT_EQ(ThePanel.AddKey(266, 1, 0), -1);
    EXPECT_EQ(ThePanel.AddKey(1, 256, 0), -1);
    EXPECT_EQ(ThePanel.AddKey(1, -1, 0), -1);
    // Two keys are in the list, so 2 is past its end; removing 0 then leaves the entry with input
    // 0.
    ThePanel.RemoveKey(2);
    ThePanel.RemoveKey(0);
    ThePanel.RemoveKey(5);
    ASSERT_EQ(ThePanel.KeyList.size(), 1u);
    EXPECT_EQ(ThePanel.KeyList[0].Input, 0);
}

} // namespace
