#pragma once
#include "engine/core/read_report.h"

#include <cstddef>
#include <string>

// What the editor tells the user about reading and saving its document. Each
// message starts with a line of its own that says what happened.
constexpr char ReadFailedMessage[] = "パネルの読み込みに失敗しました";
constexpr char SaveFailedMessage[] = "保存に失敗しました";

// As many passed-over lines as the report keeps are listed one by one.
constexpr int ListedSkippedLines = ReadReport::KeptLines;

// A message box breaks lines only at blanks: a path is folded after its
// backslashes into lines of at most this many bytes, and a longer part is
// broken between characters.
constexpr size_t PathLineBytes = 64;
std::string FoldedPath(const std::string& path);

// The read failure, naming the file.
std::string ReadFailedText(const std::string& path);
// The save failure, naming the file and the system's reason.
std::string SaveFailedText(const std::string& path, const std::string& reason);
// The lines a load passed over, each with why, the count of those beyond the
// list, and where the file as it was goes on the first save over it; "" when
// the load passed over none.
std::string SkippedLinesText(const std::string& path, const ReadReport& report);
