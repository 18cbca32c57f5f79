/*
 * Turns a fuzz input into a file for readers that want a path, and reads a whole file back as
 * bytes. Each write with the same tag in one process replaces the previous file.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// The readers take file names, so each input goes through a file of this
// process's own.
inline std::string WriteFuzzInput(const uint8_t* data, size_t size, const char* tag)
{
    std::string path = std::string("fuzz-") + tag + "-" + std::to_string(getpid()) + ".txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) __builtin_trap();
    // An empty input may come with a null pointer; the file is still created, empty.
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}

inline std::string ReadFuzzFile(const std::string& path)
{
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened gives the same result as an empty one.
    if (file == nullptr) return bytes;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}
