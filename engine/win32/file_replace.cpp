#include "engine/core/file_replace.h"

#include "engine/core/file_error.h"

#include <windows.h>
#include <algorithm>

namespace {

// What ReplaceFile carries over and SetFileAttributes accepts.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr size_t WriteChunkBytes = 1 << 20;

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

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
        HANDLE file = CreateFileA(name->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool PutInPlace(const std::string& temporary, const char* target)
{
    if (ReplaceFileA(target, temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) return true;
    DWORD error = GetLastError();
    // No file to replace: there was none, or ReplaceFile failed after removing
    // it (ERROR_UNABLE_TO_MOVE_REPLACEMENT).
    if (!Exists(target) && MoveFileExA(temporary.c_str(), target, MOVEFILE_WRITE_THROUGH)) return true;
    if (!Exists(target)) error = GetLastError();
    Failed(error);
    return false;
}

} // namespace

int ReplaceFileContent(const char* path, const std::string& bytes)
{
    // Full paths: Wine's ReplaceFile fails with ERROR_DIRECTORY for a name without a folder.
    char target[MAX_PATH];
    DWORD length = GetFullPathNameA(path, sizeof target, target, nullptr);
    if (length == 0) return Failed(GetLastError());
    if (length >= sizeof target) return Failed(ERROR_FILENAME_EXCED_RANGE);
    DWORD attributes = GetFileAttributesA(target);
    // ReplaceFile itself refuses a read-only target; Wine's would replace a folder.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Failed(ERROR_DIRECTORY);
    std::string temporary;
    HANDLE file = CreateTemporary(target, &temporary);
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
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(temporary.c_str(), attributes & KeptAttributes);
    if (written && PutInPlace(temporary, target)) return 0;
    // Once the old file is gone, the new one holds the only copy.
    if (attributes == INVALID_FILE_ATTRIBUTES || Exists(target)) DeleteFileA(temporary.c_str());
    return -1;
}

CopyResult CopyFileOver(const char* from, const char* to)
{
    if (CopyFileA(from, to, FALSE)) return CopyResult::Copied;
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return CopyResult::NoSource;
    Failed(error);
    return CopyResult::Failed;
}
