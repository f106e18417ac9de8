#pragma once
// The system's save and colour dialogs, their library loaded when one is first shown. Linked in, the
// library came with the program's start together with the printing system it needs (under Wine the
// print spooler with a few dozen Linux libraries and megabytes of memory), which no start uses.
#include <windows.h>
#include <commdlg.h>

namespace forms {

// GetSaveFileNameW (a folder the user picks may hold letters GBK lacks); false when the user cancelled,
// the dialog failed or its library is missing.
bool ShowSaveFileDialog(OPENFILENAMEW& request);
// ChooseColorA; false when the user cancelled, the dialog failed or its library is missing.
bool ShowColourDialog(CHOOSECOLORA& request);

}  // namespace forms
