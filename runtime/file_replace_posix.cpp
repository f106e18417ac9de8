/*
 * Writes a ".saving" file beside the target, forces it to disk and renames it over the target; on
 * any failure the temporary file is removed.
 */
#include "runtime/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "runtime/file_open.h"

FilePath ReplacementPath(const FilePath& path)
{
    return path.WithEnding(".saving");
}

bool ReplaceFileWhole(const FilePath& path, const std::string& bytes)
{
    const FilePath temporary = ReplacementPath(path);
    std::FILE* f = OpenFileStream(temporary, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    // The fsync comes before the rename, so the renamed file never names bytes still unwritten.
    // Later steps still run after a failure, so the stream is always closed.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(SystemPathUtf8(temporary).c_str(), SystemPathUtf8(path).c_str()) == 0;
    if (!ok) {
        // The step that failed tells why, not the clean-up.
        const int error = errno;
        std::remove(SystemPathUtf8(temporary).c_str());
        errno = error;
    }
    return ok;
}
