#pragma once
#include <windows.h>
#include <gdiplus.h>

// A picture file as a GDI+ image, as GdipLoadImageFromFile loads it.
Gdiplus::GpStatus LoadPictureFile(const wchar_t* path, Gdiplus::GpImage** image);
