#include "engine/core/record_reader.h"

#include "tests/record_reference.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    // The block-wise tokeniser hands out exactly what the rules written out plainly give.
    if (!DifferenceFromReference(text, size).empty()) __builtin_trap();
    static std::string number;
    number.assign(text, size);
    ReadNumber(number.c_str());
    return 0;
}
