#pragma once
#include "engine/core/read_report.h"

#include <string>

// Why a line was passed over, in the words the user is shown.
const char* SkipReasonText(SkipReason reason);
// "3行目: 引用符が閉じていません"
std::string SkippedLineText(const SkippedLine& line);
