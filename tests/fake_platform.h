#pragma once
#include "platform.h"

#include <string>
#include <vector>

// Records every platform call so tests can check what the engine asked for.
class FakePlatform : public Platform {
public:
    struct Image {
        std::string Path;
    };

    ImageHandle LoadImageFile(const char* path) override
    {
        LoadedPaths.push_back(path);
        ++LiveImages;
        return new Image{path};
    }
    void FreeImage(ImageHandle image) override
    {
        --LiveImages;
        delete static_cast<Image*>(image);
    }

    std::vector<std::string> LoadedPaths;
    int LiveImages = 0;
};
