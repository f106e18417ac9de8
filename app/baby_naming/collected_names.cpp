#include "app/baby_naming/collected_names.h"

#include <string>

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/common/gbk_input_guard.h"
#include "app/common/path_in_lines.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_units.h"
#include "codepage/codepage.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
#include "runtime/wide_path.h"
#include "skin/forms/message_box.h"

namespace {

const char kUnexportedNamesText[] =
    "宝宝取名页右边“自选列表”框里收集的名字还没有导出，关掉程序后就没有了。\n"
    "要先把它们导出成文本文件吗？\n\n"
    "是：导出　　否：不导出，直接关闭　　取消：不关闭";

// The side box's record on the main window: its text as it was last written to a file.
struct CollectedNamesRecord {
    std::string exported;
};

// Why a file could not be written, as UTF-8: a parent's words for the usual reasons, and the system's
// own with its code.
std::string WriteFailureReason(DWORD error)
{
    std::string why;
    switch (error) {
    case ERROR_ACCESS_DENIED:
        why = "这个文件或它所在的文件夹不让写（文件是只读的、正被别的程序占着，或者没有写的权限）。";
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        why = "这个文件正被另一个程序使用。";
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        why = "磁盘已满。";
        break;
    case ERROR_WRITE_PROTECT:
        why = "磁盘有写保护。";
        break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        why = "找不到这个文件夹。";
        break;
    default:
        break;
    }
    wchar_t* system = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<LPWSTR>(&system), 0, nullptr);
    std::wstring said = length > 0 && system ? std::wstring(system, length) : std::wstring();
    if (system)
        LocalFree(system);
    // The sentence goes inside the program's own: without its line break and full stop.
    while (!said.empty() && (said.back() == L'\r' || said.back() == L'\n' || said.back() == L' ' ||
                             said.back() == L'.' || said.back() == L'\x3002'))
        said.pop_back();
    const std::string code = GbkToUtf8("错误代码 " + std::to_string(error));
    if (why.empty())
        return GbkToUtf8("原因：") + (said.empty() ? code : WideToUtf8(said) + GbkToUtf8("（") + code + GbkToUtf8("）"));
    return GbkToUtf8("原因：" + why + "\n（系统的说法：") + WideToUtf8(said) + (said.empty() ? "" : GbkToUtf8("，")) +
           code + GbkToUtf8("）");
}

// True when the collected names hold nothing but blanks and line breaks.
bool NothingCollected(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

bool ExportCollectedNames(forms::Form& window, HWND owner)
{
    if (!owner)
        owner = window.Window();
    const std::string names = window.Get(kCollectedNamesBox).Text();
    if (NothingCollected(names)) {
        ShowMessageBox(owner, "没有可导出的名字", 0);
        return false;
    }
    forms::Unit& dialog = window.Get(kExportDialog);
    if (!dialog.ShowSaveDialog(owner))
        return false;
    // The names live only in the box: a failed export must not pass for a saved one and says why, and a
    // saved one says where it went, the path as the system named it (a folder may hold letters GBK
    // lacks).
    const std::string path = PathInLines(dialog.FileName().Utf8());
    if (!WriteFileBytes(dialog.FileName(), names)) {
        const DWORD error = GetLastError();
        ShowMessageBoxUtf8(owner, GbkToUtf8("导出失败，名字没有写进这个文件：\n") + path + "\n" + WriteFailureReason(error), 0);
        return false;
    }
    if (CollectedNamesRecord* record = PageRecordOf<CollectedNamesRecord>(window))
        record->exported = names;
    ShowMessageBoxUtf8(owner, GbkToUtf8("已导出到：") + path, 0);
    return true;
}

void OnExportButtonClicked(forms::Event& event)
{
    ExportCollectedNames(event.form);
}

void OnCollectedNamesChanged(forms::Event& event)
{
    RefuseCharactersOutsideGbk(event.form, event.form.Get(kCollectedNamesBox));
}

bool MayCloseWithCollectedNames(forms::Form& window, HWND owner)
{
    if (!owner)
        owner = window.Window();
    const std::string names = window.Get(kCollectedNamesBox).Text();
    const CollectedNamesRecord* record = PageRecordOf<CollectedNamesRecord>(window);
    if (NothingCollected(names) || (record && names == record->exported))
        return true;
    // 是 is the default: a stray Return asks where to save them rather than losing them.
    switch (ShowMessageBox(owner, kUnexportedNamesText, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES - 1:
        return ExportCollectedNames(window, owner);
    case IDNO - 1:
        return true;
    default:
        return false;
    }
}
