/*
 * Turns a FilePath into the wide full path the platform's file functions take. It converts the
 * UTF-8, turns slashes into backslashes, joins a relative path to the set folder and resolves it
 * with GetFullPathNameW. Paths longer than 248 characters are put in the "\\?\" form, and the
 * UTF-8 and stream openers build on that.
 */
#include "runtime/file_open.h"
#include "runtime/wide_path.h"

#include <windows.h>

#include <vector>

std::wstring Utf8ToWide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    // The first call only measures the result; a failed conversion (length 0) gives an empty
    // string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], length);
    return wide;
}

std::string WideToUtf8(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], length, nullptr, nullptr);
    return utf8;
}

namespace {

// Longer full paths take the "\\?\" form: the old limit is MAX_PATH with the terminating zero, and a
// folder must leave room for a name of 8.3 characters (248).
constexpr size_t kLongestPlainPath = MAX_PATH - 12;

bool HasLongForm(const std::wstring& path)
{
    return path.rfind(L"\\\\?\\", 0) == 0;
}

std::wstring FullPath(const std::wstring& path)
{
    std::vector<wchar_t> full(MAX_PATH);
    // When the buffer is too short, GetFullPathNameW returns the size it needs. The buffer grows
    // to that size plus one and the call is tried again, three tries at most; a failure returns
    // the path as given.
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        if (length < full.size())
            return std::wstring(full.data(), length);
        full.resize(length + 1);
    }
    return path;
}

// The path whole, in backslashes, "." and ".." resolved (the "\\?\" form takes a path as it stands).
std::wstring PlainFullPath(const FilePath& path)
{
    std::wstring wide = Utf8ToWide(path.Utf8());
    if (HasLongForm(wide))
        return wide;
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    const FilePath folder = RelativePathsFolder();
    // Only an absolute folder is joined, and it goes through the same resolution first, so its
    // slashes and dots are settled too.
    if (!path.IsAbsolute() && !folder.Empty() && folder.IsAbsolute())
        wide = PlainFullPath(folder) + L"\\" + wide;
    return FullPath(wide);
}

}  // namespace

std::wstring WidePath(const FilePath& path)
{
    if (path.Empty())
        return {};
    const std::wstring wide = PlainFullPath(path);
    if (wide.size() <= kLongestPlainPath || HasLongForm(wide))
        return wide;
    // A network path "\\server\share\x" becomes "\\?\UNC\server\share\x", since the long form has
    // its own prefix for such paths.
    if (wide.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + wide.substr(2);
    return L"\\\\?\\" + wide;
}

std::string SystemPathUtf8(const FilePath& path)
{
    return WideToUtf8(WidePath(path));
}

std::FILE* OpenFileStream(const FilePath& path, const char* mode)
{
    const std::wstring wide = WidePath(path);
    if (wide.empty())
        return nullptr;
    return _wfopen(wide.c_str(), Utf8ToWide(mode).c_str());
}
