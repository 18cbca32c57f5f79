#pragma once
#include "engine/core/record_reader.h"

#include <string>

class LastFileRead;

// Writes a settings or panel file so that a failure never costs the old one:
// lines are collected, written to a temporary file beside the target, and the
// target is replaced only when every byte reached the disk.
class TextFileWriter {
public:
    // No longer than the reader takes.
    static constexpr int MaxLineBytes = RecordReader::MaxLineBytes;

    // Formats one line (at most MaxLineBytes - 1 characters) and ends it with CR LF.
    void WriteLine(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // 0 when the file now holds exactly the lines written, -1 when it is unchanged:
    // also when the lines come to more than the reader accepts, or when the copy
    // of the file that lastRead says is due cannot be made.
    int Commit(const char* path, LastFileRead* lastRead = nullptr) const;
    // The lines written so far, as Commit would store them.
    const std::string& Text() const { return Content; }

private:
    std::string Content;
};
