#include "app/baby_naming/collected_names.h"

#include <string>

#include "app/main_window/main_window_units.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
#include "skin/forms/message_box.h"

namespace {

const char kUnexportedNamesText[] =
    "宝宝取名页右边“自选列表”框里收集的名字还没有导出，关掉程序后就没有了。\n"
    "要先把它们导出成文本文件吗？\n\n"
    "是：导出　　否：不导出，直接关闭　　取消：不关闭";

// The side box's text as it was last written to a file.
std::string g_exportedNames;

// A path as the message box shows it: broken after a backslash where a line would pass 60 bytes, so a
// deep folder's box stays inside the screen.
std::string PathInLines(const std::string& path)
{
    constexpr size_t kLineBytes = 60;
    std::string lines, line;
    for (size_t i = 0; i < path.size();) {
        const size_t end = path.find('\\', i);
        const std::string part = path.substr(i, end == std::string::npos ? std::string::npos : end + 1 - i);
        if (!line.empty() && line.size() + part.size() > kLineBytes) {
            lines += line + "\n";
            line.clear();
        }
        line += part;
        i = end == std::string::npos ? path.size() : end + 1;
    }
    return lines + line;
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
    // The names live only in the box: a failed export must not pass for a saved one, and a saved one
    // says where it went.
    if (!WriteFileBytes(dialog.FileName(), names)) {
        ShowMessageBox(owner, "导出失败", 0);
        return false;
    }
    g_exportedNames = names;
    ShowMessageBox(owner, "已导出到：" + PathInLines(dialog.FileName().Gbk()), 0);
    return true;
}

void OnExportButtonClicked(forms::Event& event)
{
    ExportCollectedNames(event.form);
}

bool MayCloseWithCollectedNames(forms::Form& window, HWND owner)
{
    if (!owner)
        owner = window.Window();
    const std::string names = window.Get(kCollectedNamesBox).Text();
    if (NothingCollected(names) || names == g_exportedNames)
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
