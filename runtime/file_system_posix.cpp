/*
 * Joins a relative path to the set folder with "/" and opens it with fopen; absolute and empty
 * paths pass unchanged.
 */
#include "runtime/file_open.h"

std::string SystemPathUtf8(const FilePath& path)
{
    const FilePath folder = RelativePathsFolder();
    if (path.IsAbsolute() || path.Empty() || folder.Empty())
        return path.Utf8();
    return folder.Utf8() + "/" + path.Utf8();
}

std::FILE* OpenFileStream(const FilePath& path, const char* mode)
{
    return std::fopen(SystemPathUtf8(path).c_str(), mode);
}
