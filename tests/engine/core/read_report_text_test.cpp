/*
 * Checks that the listed skip reasons have texts that differ and that a skipped line's text starts
 * with its number, up to the largest 32-bit one.
 */
#include "engine/core/read_report_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ReadReportTextTest, EveryReasonHasWordsOfItsOwnAndTheLineNumberLeads)
{
    const SkipReason reasons[] = {SkipReason::NoLineEnd,    SkipReason::UnterminatedQuote, SkipReason::NoEquals,
                                  SkipReason::TooLong,      SkipReason::TooFewValues,      SkipReason::NumberOutOfRange,
                                  SkipReason::RepeatedKey,  SkipReason::UnknownKey};
    // A set keeps equal texts once, so two reasons sharing their words would make it smaller than
    // the list.
    std::set<std::string> texts;
    for (SkipReason reason : reasons) texts.insert(SkipReasonText(reason));
    EXPECT_EQ(texts.size(), sizeof reasons / sizeof reasons[0]);
    EXPECT_EQ(SkippedLineText(SkippedLine{3, SkipReason::UnterminatedQuote}), "3行目: 引用符が閉じていません");
    EXPECT_EQ(SkippedLineText(SkippedLine{2147483647, SkipReason::TooLong}), "2147483647行目: 行が長すぎます");
}

}  // namespace
