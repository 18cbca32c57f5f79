#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <direct.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

// Small files for the readers under test, written in the test's working folder.
inline void WriteTestFile(const std::string& name, const std::string& bytes)
{
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Paths in the product use backslashes. On Windows "folder\\file" needs the
// folder; elsewhere the backslash is an ordinary byte of the file's own name.
inline void MakeTestFolder(const char* name)
{
#ifdef _WIN32
    _mkdir(name);
#else
    mkdir(name, 0777);
#endif
}

inline void RemoveTestFolder(const char* name)
{
#ifdef _WIN32
    _rmdir(name);
#else
    rmdir(name);
#endif
}

inline std::string ReadTestFile(const std::string& name)
{
    std::string bytes;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) return bytes;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}

// Entries of the working folder that a save of target may have left: its
// name, a dot, anything, ".tmp".
inline std::vector<std::string> TemporariesOf(const std::string& target)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        std::string name = entry.path().filename().string();
        bool ofTarget = name.size() >= target.size() + 4 && name.compare(0, target.size() + 1, target + ".") == 0;
        if (ofTarget && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
    }
    return names;
}

// The shipped data folder: QB_DATA_DIR from the environment (the Wine run sets
// a Windows path there), else the source tree's.
inline std::string DataPath(const std::string& relative)
{
    const char* dir = std::getenv("QB_DATA_DIR");
    std::string base = dir != nullptr ? dir : QB_SOURCE_DATA_DIR;
    return base + "/" + relative;
}
