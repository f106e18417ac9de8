#include "tools/journey/shared/program_folder.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cctype>

namespace journey {
namespace {

std::string Lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A run that was stopped from outside (a time-out) leaves its program running in the folder, holding
// BabyName.exe and the database open; the next run ends it before it copies over the folder.
void EndProgramsRunningFrom(const std::string& folder)
{
    const std::string prefix = Lowered(folder) + "\\";
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                                     entry.th32ProcessID);
        if (!process)
            continue;
        char image[MAX_PATH * 2] = {};
        DWORD length = sizeof image;
        if (QueryFullProcessImageNameA(process, 0, image, &length) && Lowered(image).rfind(prefix, 0) == 0 &&
            TerminateProcess(process, 1))
            WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
    CloseHandle(snapshot);
}

bool CopyTree(const std::string& source, const std::string& target, std::string& reason)
{
    if (!CreateDirectoryA(target.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        reason = "cannot make " + target;
        return false;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((source + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        reason = "cannot list " + source;
        return false;
    }
    bool ok = true;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string from = source + "\\" + name;
        const std::string to = target + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ok = CopyTree(from, to, reason);
        } else if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) {
            reason = "cannot copy " + from;
            ok = false;
        } else {
            SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    } while (ok && FindNextFileA(search, &found));
    FindClose(search);
    // The copy of a marked data folder is a plain folder again.
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    return ok;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

}  // namespace

bool LayOutProgramFolder(const std::string& source, const std::string& target,
                         const std::vector<FixtureFile>& fixtures, std::string& reason)
{
    EndProgramsRunningFrom(target);
    // A file still held in the old copy (by a program that is ending, or by a hold an earlier journey
    // left) would stay under the new one and meet the next program there: the folder goes whole, once
    // its holders have had a moment to let go, or the lay-out fails naming it.
    constexpr int kClearMilliseconds = 3000;
    const DWORD end = GetTickCount() + kClearMilliseconds;
    while (!RemoveFolderTree(target)) {
        if (static_cast<int>(end - GetTickCount()) <= 0) {
            reason = "cannot clear " + target + ": a file in it is still held";
            return false;
        }
        Sleep(100);
    }
    if (!CopyTree(source, target, reason))
        return false;
    for (const FixtureFile& fixture : fixtures) {
        const std::string path = target + "\\" + fixture.relativePath;
        if (!WriteWholeFile(path, fixture.bytes)) {
            reason = "cannot write " + path;
            return false;
        }
    }
    return true;
}

bool RemoveFolderTree(const std::string& folder)
{
    // In wide characters, beyond the old length limit: a journey lays out program folders whose names
    // the ANSI code page cannot hold, and longer ones.
    const int length = MultiByteToWideChar(CP_ACP, 0, folder.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, folder.c_str(), -1, &wide[0], length);
    wide.resize(wcslen(wide.c_str()));
    const bool whole = wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\';
    return RemoveWideFolderTree(whole ? L"\\\\?\\" + wide : wide);
}

bool RemoveWideFolderTree(const std::wstring& folder)
{
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return true;
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveWideFolderTree(path);
            } else {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return RemoveDirectoryW(folder.c_str()) != FALSE;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes.clear();
    char buffer[65536];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != FALSE) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return ok;
}

}  // namespace journey
