// Reading a file costs its one buffer whatever the file holds: the records go
// into a fixed line buffer, and the lines passed over into a fixed report.
#include "engine/core/record_reader.h"

#include "engine/core/last_file_read.h"

#include "tests/allocation_count.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using AllocationCount::Allocations;
using AllocationCount::Counting;

// Reads text through, passing over the records keyed x as a caller does.
long AllocationsToRead(const std::string& text, ReadReport* report)
{
    RecordReader reader;
    Allocations = 0;
    Counting = true;
    reader.OpenText(text.data(), text.size());
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    while (reader.NextRecord(&key, values) > 0) {
        if (*key == 'x') reader.SkipRecord(SkipReason::UnknownKey);
    }
    *report = reader.LastReport();
    Counting = false;
    return Allocations;
}

TEST(RecordReaderAllocationTest, NoneForAWholeTextNorForOneFullOfBadLines)
{
    ReadReport report;
    EXPECT_EQ(AllocationsToRead("a=1\r\nb=\"2,3\",4\r\n#c\r\n", &report), 0);
    EXPECT_TRUE(report.IsWhole());
    std::string broken;
    for (int i = 0; i < 50; ++i) broken += "a=\"1\r\nno equals\r\nx=1\r\nk=" + std::string(2000, 'v') + "\r\n";
    EXPECT_EQ(AllocationsToRead(broken, &report), 0);
    EXPECT_EQ(report.Skipped, 200);
}

// Only a read that skipped lines has a file to remember.
TEST(LastFileReadAllocationTest, NoneAfterAWholeRead)
{
    const char* path = "a folder of some length\\qbdconf.ini";
    LastFileRead lastRead;
    ReadReport report;
    Allocations = 0;
    Counting = true;
    lastRead.Take(path, report);
    Counting = false;
    EXPECT_EQ(Allocations, 0);
    report.Skip(1, SkipReason::NoEquals);
    Counting = true;
    lastRead.Take(path, report);
    Counting = false;
    EXPECT_GT(Allocations, 0);
}

}  // namespace
