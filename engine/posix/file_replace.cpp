#include "engine/core/file_replace.h"

#include "engine/core/file_error.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reason is taken at the call that failed, before any clean-up changes it.
int Failed(int error)
{
    SetFileError(static_cast<uint32_t>(error != 0 ? error : EIO));
    return -1;
}

// The new file gets the old one's permission bits; a new target gets what the
// umask leaves of 0666.
int TargetMode(const char* path, mode_t* mode, bool* exists)
{
    struct stat status;
    *exists = stat(path, &status) == 0;
    if (!*exists) {
        *mode = 0666;
        return errno == ENOENT ? 0 : Failed(errno);
    }
    if (!S_ISREG(status.st_mode)) return Failed(EISDIR);
    // Read-only is the user's lock on the file, as on Windows, where ReplaceFile refuses it.
    if ((status.st_mode & 0222) == 0 || access(path, W_OK) != 0) return Failed(EACCES);
    *mode = status.st_mode & 07777;
    return 0;
}

int CreateTemporary(const std::string& path, mode_t mode, std::string* name)
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        *name = TemporaryName(path, attempt);
        int file = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file >= 0) return file;
        if (errno != EEXIST) return Failed(errno);
    }
    return Failed(EEXIST);
}

bool WriteAll(int file, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Failed(written < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

} // namespace

std::FILE* OpenFileForReading(const char* path) { return std::fopen(path, "rb"); }

int ReplaceFileContent(const char* path, const std::string& bytes)
{
    mode_t mode;
    bool exists;
    if (TargetMode(path, &mode, &exists) != 0) return -1;
    std::string temporary;
    int file = CreateTemporary(path, mode, &temporary);
    if (file < 0) return -1;
    // The umask may have taken bits that the old file had.
    bool written = WriteAll(file, bytes);
    if (written && ((exists && fchmod(file, mode) != 0) || fsync(file) != 0)) written = Failed(errno) == 0;
    if (close(file) != 0 && written) written = Failed(errno) == 0;
    if (written && std::rename(temporary.c_str(), path) == 0) return 0;
    if (written) Failed(errno);
    unlink(temporary.c_str());
    return -1;
}

CopyResult CopyFileOver(const char* from, const char* to)
{
    int file = open(from, O_RDONLY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) return CopyResult::NoSource;
    if (file < 0) {
        Failed(errno);
        return CopyResult::Failed;
    }
    std::string bytes;
    char chunk[1 << 16];
    ssize_t got;
    while ((got = read(file, chunk, sizeof chunk)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Failed(errno);
            break;
        }
        bytes.append(chunk, static_cast<size_t>(got));
    }
    close(file);
    // The copy too goes in whole or not at all.
    return got == 0 && ReplaceFileContent(to, bytes) == 0 ? CopyResult::Copied : CopyResult::Failed;
}
