/*
 * Holds the panel's life cycle and the edits to its contents. Construction sets the C locale and
 * then the defaults; a load fills the contents through AddButton, AddKey, SetTexture and
 * SetFaceName. The panel owns TextureImage, and both clearing the panel and changing the texture
 * free it through ReleaseTexture.
 */
#include "engine/core/panel.h"

#include "engine/core/cp932_text.h"
#include "engine/core/key_code_table.h"

#include <clocale>
#include <cstring>
#include <utility>

const char DefaultFaceName[] = "ＭＳ ゴシック";
const char RefusedInputNotice[] = "管理者として実行中のアプリには入力できません";

Panel::Panel(Platform& platform) : Os(platform)
{
    // Captions and texture paths are converted to UTF-16 by the runtime, which
    // must work in code page 932 for that.
    std::setlocale(LC_ALL, "japan");
    ResetPanel();
}

Panel::~Panel()
{
    ClearPanel();
    // The window goes before its class, since Windows refuses to unregister a class that still has
    // windows.
    DestroyPanelWindow();
    if (ClassRegistered) Os.UnregisterPanelClass(Instance);
}

void Panel::ReleaseTexture()
{
    TexturePath.clear();
    if (TextureImage != nullptr) Os.FreeImage(TextureImage);
    TextureImage = nullptr;
}

void Panel::ClearPanel()
{
    Buttons.clear();
    Buttons.shrink_to_fit();
    KeyList.clear();
    KeyList.shrink_to_fit();
    ReleaseTexture();
}

void Panel::ResetPanel()
{
    ClearPanel();
    X = 0;
    Y = 0;
    Width = 64;
    Height = 64;
    BkColor = 0xFFFFFFFF;
    FontFace = LogFontA{};
    FontFace.lfHeight = 12;
    FontFace.lfCharSet = 128;
    // Must follow the assignment of LogFontA{}, which zeroes the name along with the other fields.
    SetFaceName(DefaultFaceName);
    FontColor = 0xFF000000;
    FontAA = 0;
    FixPos = 0;
    FrameColor = 0xFF000000;
    BtnColNormal = 0xFFE0E0FF;
    BtnColOver = 0xFFFFF0D0;
    BtnColPush = 0xFFFFE0B0;
    BtnColToggle = 0xFF6060FF;
}

void Panel::SetFaceName(const char* name)
{
    std::string face = TruncateCp932(name, FaceNameBytes - 1);
    // face is built first, so name may be lfFaceName itself; zeroing removes the tail of a longer
    // old name.
    std::memset(FontFace.lfFaceName, 0, sizeof FontFace.lfFaceName);
    std::memcpy(FontFace.lfFaceName, face.data(), face.size());
}

int Panel::AddButton(const char* caption)
{
    PanelButton button;
    if (caption != nullptr) button.Caption = caption;
    Buttons.push_back(std::move(button));
    return static_cast<int>(Buttons.size()) - 1;
}

void Panel::RemoveButton(int index)
{
    if (index < 0 || index >= static_cast<int>(Buttons.size())) return;
    // Later buttons move down by one, so indexes held for them no longer fit.
    Buttons.erase(Buttons.begin() + index);
}

int Panel::AddKey(int32_t input, int32_t output, int32_t flags)
{
    // Checked before anything is added, so a refused pair leaves the list unchanged.
    if (input < 0 || input >= KeyCodeCount || output < 0 || output > 255) return -1;
    KeyList.push_back(KeyTransEntry{input, output, flags});
    return static_cast<int>(KeyList.size()) - 1;
}

void Panel::RemoveKey(int index)
{
    if (index < 0 || index >= static_cast<int>(KeyList.size())) return;
    KeyList.erase(KeyList.begin() + index);
}

void Panel::SetTexture(const char* path)
{
    // Copied before the release: path may be the panel's own TexturePath.
    std::string wanted = path != nullptr ? path : "";
    ReleaseTexture();
    if (wanted.empty()) return;
    TexturePath = std::move(wanted);
    TextureImage = Os.LoadImageFile(TexturePath.c_str());
}
