/*
 * Keeps one error code per thread, so threads do not overwrite each other's reason.
 */
#include "engine/core/file_error.h"

namespace {

thread_local uint32_t FileError = FileErrorNone;

} // namespace

uint32_t LastFileError() { return FileError; }

void SetFileError(uint32_t error) { FileError = error; }
