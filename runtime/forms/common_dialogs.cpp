#include "runtime/forms/common_dialogs.h"

namespace forms {
namespace {

// Loaded once a dialog is asked for, and kept for the rest of the run.
HMODULE DialogLibrary()
{
    static const HMODULE library = LoadLibraryA("comdlg32.dll");
    return library;
}

// The dialog function of that name, or null when the library or the function is missing.
template <typename Function>
Function DialogFunction(const char* name)
{
    const HMODULE library = DialogLibrary();
    return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

}  // namespace

bool ShowSaveFileDialog(OPENFILENAMEW& request)
{
    const auto show = DialogFunction<BOOL(WINAPI*)(LPOPENFILENAMEW)>("GetSaveFileNameW");
    return show && show(&request);
}

bool ShowColourDialog(CHOOSECOLORA& request)
{
    const auto show = DialogFunction<BOOL(WINAPI*)(LPCHOOSECOLORA)>("ChooseColorA");
    return show && show(&request);
}

}  // namespace forms
