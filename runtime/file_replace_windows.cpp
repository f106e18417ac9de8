/*
 * Does the same replacement with wide paths: writes the ".saving" file in pieces, flushes it, and
 * moves it over the target with write-through, deleting it when any step fails.
 */
#include "runtime/file_replace.h"

#include <windows.h>

#include <algorithm>

#include "runtime/wide_path.h"

FilePath ReplacementPath(const FilePath& path)
{
    return path.WithEnding(".saving");
}

bool ReplaceFileWhole(const FilePath& path, const std::string& bytes)
{
    const std::wstring temporary = WidePath(ReplacementPath(path));
    const std::wstring target = WidePath(path);
    // An empty wide target stops the replacement before any file is made.
    if (target.empty())
        return false;
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        // WriteFile takes a DWORD count, so the bytes go in pieces of at most 1 MiB: 2.5 MiB takes
        // three writes of 1, 1 and 0.5 MiB.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written == chunk;
        done += written;
    }
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    ok = ok && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        // The step that failed tells why, not the clean-up.
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        SetLastError(error);
    }
    return ok;
}
