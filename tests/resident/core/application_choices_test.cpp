/*
 * Checks that adding application names skips empty ones and any that, ignoring case, only repeat
 * the start of a name already listed.
 */
#include "resident/core/application_choices.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationChoicesTest, EachNameOnceByPrefix)
{
    ApplicationChoices choices;
    for (const char* name : {"", "notepad.exe", "NOTEPAD.EXE", "note", "mspaint.exe", "ソフト.exe", "ソフト.EXE", "ゾフト.exe"})
        choices.Add(name);
    EXPECT_EQ(choices.Names(), (std::vector<std::string>{"notepad.exe", "mspaint.exe", "ソフト.exe", "ゾフト.exe"}));
}

}  // namespace
