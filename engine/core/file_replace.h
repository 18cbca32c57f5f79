#pragma once
#include <cstdio>
#include <string>

// The file at path opened for reading in binary, as std::fopen does (errno
// says why not); a name in code page 932 whatever the system's code page.
std::FILE* OpenFileForReading(const char* path);

// Puts bytes in place of the file at path so that a failure never costs the
// old file: they go into a file created new beside it, reach the disk, and then
// take the old file's place in one step, keeping its attributes. A folder or a
// read-only file at path is never replaced. 0 on success; -1 when the file at
// path is unchanged and no new file is left behind.
int ReplaceFileContent(const char* path, const std::string& bytes);

enum class CopyResult { Copied, NoSource, Failed };

// Copies the file at from to to, in place of what is there. The file at from
// is never changed; when the copy fails, what was at to may be gone.
CopyResult CopyFileOver(const char* from, const char* to);

// Names tried in turn for the new file; an existing entry of that name, whatever
// it is (a leftover, a folder, a link), is never opened but passed over.
constexpr int TemporaryNameAttempts = 100;

inline std::string TemporaryName(const std::string& path, int attempt)
{
    return attempt == 0 ? path + ".tmp" : path + "." + std::to_string(attempt) + ".tmp";
}
