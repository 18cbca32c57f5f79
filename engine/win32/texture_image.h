#pragma once
#include <windows.h>
#include <gdiplus.h>

// A loaded texture picture, kept with the status of its load: a failed load
// still yields an object, which then draws nothing.
struct TextureImage {
    Gdiplus::GpImage* Image = nullptr;
    Gdiplus::GpStatus Status = Gdiplus::GenericError;
};
