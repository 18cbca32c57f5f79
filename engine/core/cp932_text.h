#pragma once
#include <cstddef>
#include <string>

// Helpers for code page 932 text. The trail byte of a double-byte character can
// look like an ASCII letter or a backslash, so case folding and path splitting
// must step over whole characters.

bool IsCp932LeadByte(unsigned char byte);

// Case-insensitive for ASCII letters only; double-byte characters compare exactly.
bool EqualsNoCase(const char* a, const char* b);
// True when text begins with prefix, compared as EqualsNoCase does.
bool StartsWithNoCase(const char* text, const char* prefix);

// The part after the last backslash, or the whole text when it has none.
const char* FileNamePart(const char* path);
// Everything up to and including the last backslash; "" when there is none.
std::string FolderPart(const char* path);

// The longest prefix of text of at most maxBytes bytes that does not split a
// double-byte character.
std::string TruncateCp932(const char* text, size_t maxBytes);

// A text value as a record writes it, in double quotes on one line: quotes and
// line breaks inside it would break the record, so they are left out; then cut
// as TruncateCp932 does.
std::string QuotableText(const char* text, size_t maxBytes);
