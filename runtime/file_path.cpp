/*
 * Keeps every path as UTF-8 whatever form it came in, converting GBK texts on the way in and out.
 * It also holds the folder that relative paths are joined to, which any thread may set or read
 * under one lock.
 */
#include "runtime/file_path.h"

#include <mutex>

#include "codepage/codepage.h"

namespace {

std::mutex g_folderLock;
FilePath g_relativeFolder;

}  // namespace

FilePath::FilePath(const std::string& gbk) : utf8_(GbkToUtf8(gbk)) {}

FilePath::FilePath(const char* gbk) : FilePath(std::string(gbk ? gbk : "")) {}

FilePath FilePath::FromUtf8(std::string utf8)
{
    FilePath path;
    path.utf8_ = std::move(utf8);
    return path;
}

std::string FilePath::Gbk() const
{
    return Utf8ToGbk(utf8_);
}

bool FilePath::IsAbsolute() const
{
    if (utf8_.empty())
        return false;
    if (utf8_[0] == '\\' || utf8_[0] == '/')
        return true;
    const unsigned char drive = static_cast<unsigned char>(utf8_[0]);
    // Only an ASCII letter followed by ':' counts as a drive: "d:\x" is absolute, "1:\x" is not.
    return utf8_.size() >= 2 && utf8_[1] == ':' && ((drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z'));
}

FilePath FilePath::WithEnding(const std::string& ascii) const
{
    return FromUtf8(utf8_ + ascii);
}

void SetRelativePathsFolder(const FilePath& folder)
{
    std::lock_guard<std::mutex> hold(g_folderLock);
    g_relativeFolder = folder;
}

FilePath RelativePathsFolder()
{
    std::lock_guard<std::mutex> hold(g_folderLock);
    return g_relativeFolder;
}
