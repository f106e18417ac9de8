#pragma once
// Windows only: a FilePath as the wide-character file functions take it (SystemPathUtf8 in UTF-16).
#include <string>

#include "runtime/file_path.h"

std::wstring WidePath(const FilePath& path);
// Text between the platform's wide characters and UTF-8.
std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);
