#pragma once
// Whole-file reads and writes (runtime/file_path.h: the program's GBK names below its folder, whatever
// that folder is called).
#include <cstddef>
#include <string>

#include "runtime/file_path.h"

bool ReadFileBytes(const FilePath& path, std::string& bytes);
// The same for a file of at most `most` bytes; a larger one is refused before it is read, and leaves
// `bytes` empty.
bool ReadFileBytesAtMost(const FilePath& path, size_t most, std::string& bytes);
// Replaces the file's content whole (runtime/file_replace.h): a kill leaves the old content or the new;
// false when the file could not be written completely, the old content then stays and the system's
// last error tells why.
bool WriteFileBytes(const FilePath& path, const std::string& bytes);
bool FileExists(const FilePath& path);
