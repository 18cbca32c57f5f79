#include "engine/core/file_replace.h"

#include "engine/core/file_error.h"
#include "engine/win32/wide_text.h"

#include <windows.h>
#include <algorithm>

namespace {

// What ReplaceFile carries over and SetFileAttributes accepts.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr size_t WriteChunkBytes = 1 << 20;

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The reason is taken at the call that failed, before any clean-up changes it.
int Failed(DWORD error)
{
    SetFileError(error != 0 ? error : ERROR_GEN_FAILURE);
    return -1;
}

HANDLE CreateTemporary(const std::string& path, std::string* name)
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        *name = TemporaryName(path, attempt);
        HANDLE file = CreateFileW(Wide(*name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            SetFileError(error);
            return INVALID_HANDLE_VALUE;
        }
    }
    SetFileError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - done, WriteChunkBytes));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            Failed(GetLastError());
            return false;
        }
        done += written;
    }
    return true;
}

bool PutInPlace(const std::wstring& temporary, const std::wstring& target)
{
    if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    DWORD error = GetLastError();
    // No file to replace: there was none, or ReplaceFile failed after removing
    // it (ERROR_UNABLE_TO_MOVE_REPLACEMENT).
    if (!Exists(target) && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    if (!Exists(target)) error = GetLastError();
    Failed(error);
    return false;
}

} // namespace

std::FILE* OpenFileForReading(const char* path) { return _wfopen(Wide(path).c_str(), L"rb"); }

int ReplaceFileContent(const char* path, const std::string& bytes)
{
    // Full paths: Wine's ReplaceFile fails with ERROR_DIRECTORY for a name without a folder.
    wchar_t fullPath[MAX_PATH];
    DWORD length = GetFullPathNameW(Wide(path).c_str(), MAX_PATH, fullPath, nullptr);
    if (length == 0) return Failed(GetLastError());
    if (length >= MAX_PATH) return Failed(ERROR_FILENAME_EXCED_RANGE);
    // The current folder may hold a character the new file's name cannot.
    std::wstring target = fullPath;
    std::string cp932Target;
    if (!Cp932(target, &cp932Target)) return Failed(ERROR_NO_UNICODE_TRANSLATION);
    DWORD attributes = GetFileAttributesW(target.c_str());
    // ReplaceFile itself refuses a read-only target; Wine's would replace a folder.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Failed(ERROR_DIRECTORY);
    std::string temporary;
    HANDLE file = CreateTemporary(cp932Target, &temporary);
    if (file == INVALID_HANDLE_VALUE) return -1;
    bool written = WriteAll(file, bytes);
    if (written && !FlushFileBuffers(file)) {
        Failed(GetLastError());
        written = false;
    }
    if (!CloseHandle(file) && written) {
        Failed(GetLastError());
        written = false;
    }
    // Wine's ReplaceFile keeps no attributes; on Windows it does this itself.
    std::wstring wideTemporary = Wide(temporary);
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(wideTemporary.c_str(), attributes & KeptAttributes);
    if (written && PutInPlace(wideTemporary, target)) return 0;
    // Once the old file is gone, the new one holds the only copy.
    if (attributes == INVALID_FILE_ATTRIBUTES || Exists(target)) DeleteFileW(wideTemporary.c_str());
    return -1;
}

CopyResult CopyFileOver(const char* from, const char* to)
{
    if (CopyFileW(Wide(from).c_str(), Wide(to).c_str(), FALSE)) return CopyResult::Copied;
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return CopyResult::NoSource;
    Failed(error);
    return CopyResult::Failed;
}
