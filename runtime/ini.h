#pragma once
// INI files: "[section]" lines and "key=value" lines, GBK text. Section and key names compare without
// regard to ASCII case; values are trimmed of blanks. A missing file, section or key reads as the
// default. A write changes one key and keeps every other line of the file as it was.
//
// The program's INI files hold a few short lines: a file larger than kIniMostBytes is none the program
// wrote, and is neither read (every key reads as the default) nor rewritten (every write fails and
// leaves it as it is), so a huge file costs neither the time nor the memory of its size.
#include <cstddef>
#include <string>

#include "runtime/file_path.h"

inline constexpr size_t kIniMostBytes = 1u << 20;

// True when the file is there and larger than kIniMostBytes.
bool IniTooLarge(const FilePath& path);

std::string IniRead(const FilePath& path, const std::string& section, const std::string& key,
                    const std::string& defaultValue = "");
// Creates the file (not its folder) when missing; false when the file cannot be written or read whole
// (too large), and false
// with nothing written for what could not be read back: a line break anywhere, "]" in the section
// name, "=" in the key, a key that is empty or starts with ";", "#" or "[", names that are not GBK.
bool IniWrite(const FilePath& path, const std::string& section, const std::string& key, const std::string& value);
