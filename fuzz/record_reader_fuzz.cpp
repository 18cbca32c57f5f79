#include "record_reader.h"

#include "fuzz_input.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteFuzzInput(data, size, "records");
    RecordReader reader;
    if (reader.OpenFile(path.c_str()) != 0) return 0;
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    int n;
    while ((n = reader.NextRecord(&key, values)) > 0) {
        if (n > RecordReader::MaxRecordValues) __builtin_trap();
        size_t total = std::strlen(key) + 1;
        for (int i = 0; i < n; ++i) {
            total += std::strlen(values[i]) + 1;
            ReadNumber(values[i]);
        }
        if (total > static_cast<size_t>(RecordReader::MaxLineBytes)) __builtin_trap();
    }
    return 0;
}
