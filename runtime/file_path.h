#pragma once
// How the program names a file for the file functions. The program names its own files by GBK texts
// relative to its folder ("data\\setsoft.ini", "Dskin\\<skin>\\conf.ini"): the folder a parent put the
// program in may hold letters GBK lacks (José_Ölçü) and be longer than the platform's old limit of 260
// characters, so it is never part of such a text, and the file functions join the two. A place the user
// chose (an exported file) comes whole, as the platform names it. UTF-8 holds both.
#include <string>

class FilePath {
public:
    FilePath() = default;
    // The program's texts are GBK: a text given where a path is asked for is taken as GBK.
    FilePath(const std::string& gbk);
    FilePath(const char* gbk);
    static FilePath FromUtf8(std::string utf8);

    const std::string& Utf8() const { return utf8_; }
    // For showing among the program's texts: a letter GBK lacks becomes "?".
    std::string Gbk() const;
    bool Empty() const { return utf8_.empty(); }
    // A drive ("C:"), or a leading "\" or "/": the path does not depend on the current folder.
    bool IsAbsolute() const;
    // The path followed by an ASCII ending ("x.ini" -> "x.ini.saving").
    FilePath WithEnding(const std::string& ascii) const;

    friend bool operator==(const FilePath& a, const FilePath& b) { return a.utf8_ == b.utf8_; }
    friend bool operator!=(const FilePath& a, const FilePath& b) { return a.utf8_ != b.utf8_; }

private:
    std::string utf8_;
};

// The folder relative paths lie below. Empty, the default, is the current folder, which the program
// makes its own folder at start; the program sets its folder here only where the platform refuses it as
// the current folder (one longer than the old limit, on Windows without long paths).
void SetRelativePathsFolder(const FilePath& folder);
FilePath RelativePathsFolder();

// The path as the platform's file functions take it, whole, in UTF-8: on Windows a relative path joined
// to its folder, "/" as "\", and a path longer than the old limit in the "\\?\" form that lifts it.
std::string SystemPathUtf8(const FilePath& path);
