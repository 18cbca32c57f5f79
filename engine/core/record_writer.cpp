/*
 * Each record is built in Line and handed to File, which collects finished lines until they are
 * committed. Begin starts a record, the value calls chain onto it in order, and End must close it,
 * because the next Begin overwrites Line. The place of the latest text is remembered so that End
 * can shorten that part alone.
 */
#include "engine/core/record_writer.h"

#include "engine/core/cp932_text.h"

#include <cstring>
#include <string>

RecordWriter& RecordWriter::Begin(const char* key)
{
    Line.assign(key).append("=");
    HasValue = false;
    LastTextBytes = 0;
    return *this;
}

void RecordWriter::StartValue()
{
    if (HasValue) Line.append(",");
    HasValue = true;
}

RecordWriter& RecordWriter::Number(int32_t value)
{
    StartValue();
    Line.append(std::to_string(value));
    return *this;
}

RecordWriter& RecordWriter::Unsigned(uint32_t value)
{
    StartValue();
    Line.append(std::to_string(value));
    return *this;
}

RecordWriter& RecordWriter::Text(const char* text, size_t maxBytes)
{
    StartValue();
    std::string quotable = QuotableText(text, maxBytes);
    Line.append("\"");
    LastTextAt = Line.size();
    LastTextBytes = quotable.size();
    Line.append(quotable).append("\"");
    return *this;
}

RecordWriter& RecordWriter::BareText(const char* text, size_t maxBytes)
{
    std::string quotable = QuotableText(text, maxBytes);
    // The comma test comes before StartValue because Text adds the separator itself.
    if (std::strchr(quotable.c_str(), ',') != nullptr) return Text(quotable.c_str(), maxBytes);
    StartValue();
    LastTextAt = Line.size();
    LastTextBytes = quotable.size();
    Line.append(quotable);
    return *this;
}

void RecordWriter::End()
{
    if (Line.size() > LineLimit && LastTextBytes > 0) {
        size_t excess = Line.size() - LineLimit;
        // A 1030-byte line whose last text has 40 bytes is 7 over, so at most 33 bytes of that
        // text stay; its closing quote and any later values are kept.
        size_t keep = excess < LastTextBytes ? LastTextBytes - excess : 0;
        std::string cut = TruncateCp932(Line.substr(LastTextAt, LastTextBytes).c_str(), keep);
        Line.replace(LastTextAt, LastTextBytes, cut);
    }
    File.WriteLine("%s", Line.c_str());
}
