#pragma once
#include "engine/core/file_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The system's file dialog as a fake host answers it: every request recorded,
// the test's answer and file given back.
struct FakeFileChoice {
    FileChoice Choose(const FileDialogRequest& request, std::string* path)
    {
        Requests.push_back(request);
        *path = Chosen;
        return Answer;
    }

    std::vector<FileDialogRequest> Requests;
    std::string Chosen;
    FileChoice Answer = FileCancelled;
};

inline bool SameText(const char* a, const char* b) { return a == b || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0); }

// Every field of a request as the test expects it.
inline void ExpectFileRequest(const FileDialogRequest& asked, const FileDialogRequest& expected)
{
    EXPECT_EQ(asked.Kind, expected.Kind);
    EXPECT_TRUE(SameText(asked.Title, expected.Title)) << asked.Title;
    EXPECT_TRUE(SameText(asked.FilterName, expected.FilterName)) << asked.FilterName;
    EXPECT_TRUE(SameText(asked.FilterPattern, expected.FilterPattern)) << asked.FilterPattern;
    EXPECT_TRUE(SameText(asked.DefaultExtension, expected.DefaultExtension)) << asked.DefaultExtension;
    EXPECT_TRUE(SameText(asked.InitialFolder, expected.InitialFolder));
    EXPECT_EQ(asked.InitialFile, expected.InitialFile);
}
