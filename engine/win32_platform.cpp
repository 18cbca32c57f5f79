#include "win32_platform.h"

#include <windows.h>
#include <gdiplus.h>

#include <cstdlib>

using namespace Gdiplus;

namespace {

// Keeps the load status beside the picture: a failed load still yields an
// object, which then draws nothing.
struct TextureImage {
    GpImage* Image = nullptr;
    GpStatus Status = GenericError;
};

} // namespace

ImageHandle Win32Platform::LoadImageFile(const char* path)
{
    wchar_t widePath[MAX_PATH + 1] = {};
    std::mbstowcs(widePath, path, MAX_PATH);
    TextureImage* texture = new TextureImage;
    texture->Status = DllExports::GdipLoadImageFromFile(widePath, &texture->Image);
    if (texture->Status != Ok) texture->Image = nullptr;
    return texture;
}

void Win32Platform::FreeImage(ImageHandle image)
{
    TextureImage* texture = static_cast<TextureImage*>(image);
    if (texture->Image != nullptr) DllExports::GdipDisposeImage(texture->Image);
    delete texture;
}
