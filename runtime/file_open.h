#pragma once
// Opening a file by its FilePath, with the platform's own names for it (wide characters on Windows).
#include <cstdio>

#include "runtime/file_path.h"

// std::fopen's modes ("rb", "wb"); null when the file cannot be opened.
std::FILE* OpenFileStream(const FilePath& path, const char* mode);
