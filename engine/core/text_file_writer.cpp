/*
 * Formatted lines gather in memory, and the target file is not touched until Commit hands them
 * over in one piece.
 */
#include "engine/core/text_file_writer.h"

#include "engine/core/file_error.h"
#include "engine/core/file_replace.h"
#include "engine/core/last_file_read.h"
#include "engine/core/record_reader.h"

#include <cstdarg>
#include <cstdio>

void TextFileWriter::WriteLine(const char* format, ...)
{
    char line[MaxLineBytes];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (length < 0) length = 0;
    // vsnprintf returns the length the full text would have had, so a 2000-character line is cut
    // to 1023 here; without this, append would read past the buffer.
    if (length > MaxLineBytes - 1) length = MaxLineBytes - 1;
    Content.append(line, static_cast<size_t>(length));
    Content.append("\r\n");
}

int TextFileWriter::Commit(const char* path, LastFileRead* lastRead) const
{
    SetFileError(FileErrorNone);
    // A file the reader would refuse must not take the place of one it reads.
    if (path == nullptr || *path == '\0' || Content.size() > static_cast<size_t>(RecordReader::MaxFileBytes)) {
        SetFileError(FileErrorRefused);
        return -1;
    }
    // This must run while the old file is still in place, before the replacement below.
    if (lastRead != nullptr && lastRead->BeforeSave(path) != 0) return -1;
    return ReplaceFileContent(path, Content);
}
