#pragma once
#include "platform.h"

// The engine's platform calls made with the real Windows API.
class Win32Platform : public Platform {
public:
    ImageHandle LoadImageFile(const char* path) override;
    void FreeImage(ImageHandle image) override;
};
