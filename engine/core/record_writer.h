#pragma once
#include "engine/core/text_file_writer.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the records RecordReader reads, "key=value,value,..." one a line,
// into a file that is committed whole. A text goes in double quotes without
// the quotes and line breaks that would break its record; a line that would
// pass the reader's limit loses the end of its last text, between whole
// characters, as far as it needs.
class RecordWriter {
public:
    RecordWriter& Begin(const char* key);
    RecordWriter& Number(int32_t value);
    RecordWriter& Unsigned(uint32_t value);
    RecordWriter& Text(const char* text, size_t maxBytes);
    // Bare, as some records have always had it; quoted only when a comma would
    // end it early.
    RecordWriter& BareText(const char* text, size_t maxBytes);
    void End();

    int Commit(const char* path, LastFileRead* lastRead = nullptr) const { return File.Commit(path, lastRead); }
    const std::string& FileText() const { return File.Text(); }

    // The longest line, without its line break.
    static constexpr size_t LineLimit = TextFileWriter::MaxLineBytes - 1;

private:
    void StartValue();

    TextFileWriter File;
    std::string Line;
    bool HasValue = false;
    size_t LastTextAt = 0;
    size_t LastTextBytes = 0;
};
