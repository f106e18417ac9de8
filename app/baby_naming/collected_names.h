#pragma once
// The names collected by hand on 宝宝取名 (加入列表 of a row of 超级列表框1): they live only in the side box
// 超级编辑框1, until 导出自选 writes them to a text file.
#include <windows.h>

namespace forms {
class Form;
struct Event;
}  // namespace forms

// 按钮导出: the text of 超级编辑框1, as its bytes without a terminating zero, over the file chosen in
// 通用对话框保存, and a message with the file's path. With nothing collected it says so and asks for
// no file; nothing is written when the dialog is cancelled; a failed write says "导出失败" and why (the
// system's reason and its code). The path shows every letter the system named. True when the names
// were written. The dialog and the messages belong to `owner` (the main window when null).
bool ExportCollectedNames(forms::Form& window, HWND owner = nullptr);
void OnExportButtonClicked(forms::Event& event);
// A character outside GBK typed or pasted into 超级编辑框1 (it arrives as "?") is taken out with a word,
// so no export writes it as "?".
void OnCollectedNamesChanged(forms::Event& event);
// The collected names live only in the box: closing the main window (or ending the session) while it
// holds names not written by the last export asks first, 是 to export them (the window stays when they
// are not written), 否 to close without them, 取消 to keep the window. True when the window may close.
// The question, and the export it leads to, belong to `owner` (the main window when null): the window
// in front, which may stand in for the hidden main window.
bool MayCloseWithCollectedNames(forms::Form& window, HWND owner = nullptr);
