/*
 * Gathers formatted lines in memory; Commit writes them to a temporary file beside the target and
 * renames that over it, so a failed write leaves the old file whole.
 */
#include "text_file_writer.h"

#include <cstdarg>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

void TextFileWriter::WriteLine(const char* format, ...)
{
    char line[MaxLineBytes];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (length < 0) length = 0;
    // vsnprintf returns the length of the uncut text, which may exceed what the buffer holds.
    if (length > MaxLineBytes - 1) length = MaxLineBytes - 1;
    Content.append(line, static_cast<size_t>(length));
    Content.append("\r\n");
}

static bool ReplaceFile(const std::string& from, const char* to)
{
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to) == 0;
#endif
}

int TextFileWriter::Commit(const char* path) const
{
    if (path == nullptr || *path == '\0') return -1;
    std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return -1;
    bool written = std::fwrite(Content.data(), 1, Content.size(), file) == Content.size();
    // The calls stand before && so that the file is flushed and closed even after a short write.
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || !ReplaceFile(temporary, path)) {
        std::remove(temporary.c_str());
        return -1;
    }
    return 0;
}
