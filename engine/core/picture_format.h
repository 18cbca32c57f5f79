#pragma once
#include <cstddef>

// The picture formats a texture file may have, as its first bytes announce
// them; Other for anything else (metafiles, icons, damaged files).
enum class PictureFormat { Other, Png, Bmp, Jpeg, Gif, Tiff };

// Enough leading bytes to tell every format apart.
constexpr size_t PictureHeadSize = 8;

PictureFormat PictureFormatOf(const unsigned char* head, size_t length);
