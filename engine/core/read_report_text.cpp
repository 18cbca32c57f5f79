/*
 * Turns the reasons and line numbers of a read report into the Japanese text shown to the user.
 */
#include "engine/core/read_report_text.h"

const char* SkipReasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::NoLineEnd: return "最後の行に改行がありません";
    case SkipReason::UnterminatedQuote: return "引用符が閉じていません";
    case SkipReason::NoEquals: return "「=」がありません";
    case SkipReason::TooLong: return "行が長すぎます";
    case SkipReason::TooFewValues: return "値が足りません";
    case SkipReason::NumberOutOfRange: return "番号が範囲外です";
    case SkipReason::RepeatedKey: return "前の行と同じ番号です";
    case SkipReason::UnknownKey: return "不明な項目です";
    }
    // Reached only by a value outside the enumeration, since each named reason returns above.
    return "読めない行です";
}

std::string SkippedLineText(const SkippedLine& line)
{
    return std::to_string(line.Line) + "行目: " + SkipReasonText(line.Reason);
}
