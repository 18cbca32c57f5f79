#pragma once

// The calls through which the window-free engine reaches the platform. The
// Windows build implements them with the real API; tests use a recording fake.
using ImageHandle = void*;

class Platform {
public:
    virtual ~Platform() = default;

    // A picture file loaded for drawing. A failed load still gives a handle that
    // draws nothing, as GDI+ does.
    virtual ImageHandle LoadImageFile(const char* path) = 0;
    virtual void FreeImage(ImageHandle image) = 0;
};
