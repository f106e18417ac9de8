// The system's save and colour dialogs, answered from a timer of the test's own thread while they
// run their modal loops; their library is loaded only once a dialog is asked for.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "runtime/forms/common_dialogs.h"
#include "runtime/testing/modal_window_watch.h"

namespace {

// What the timer does to the dialog it finds: the file name to type (none: cancel) and what it saw.
struct Answer {
    std::wstring fileName;
    bool found = false;
} g_answer;

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && std::string(name) == "#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The save dialog's file name field: the first edit box below the dialog.
BOOL CALLBACK FindEdit(HWND window, LPARAM found)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "Edit") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog)
        return;
    KillTimer(nullptr, timer);
    g_answer.found = true;
    if (g_answer.fileName.empty()) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    HWND edit = nullptr;
    EnumChildWindows(dialog, FindEdit, reinterpret_cast<LPARAM>(&edit));
    SetWindowTextW(edit, g_answer.fileName.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void AnswerNextDialog(const std::wstring& fileName)
{
    g_answer = Answer();
    g_answer.fileName = fileName;
    SetTimer(nullptr, 0, 50, AnswerDialog);
}

TEST(CommonDialogsTest, SaveAndColourDialogsAnswerAsTheUserDid)
{
    const modal_watch::Expected dialogs;
    EXPECT_EQ(nullptr, GetModuleHandleA("comdlg32.dll"))
        << "the dialogs' library (and the print spooler it brings) came with the program's start";

    wchar_t folder[MAX_PATH] = {};
    ASSERT_NE(0u, GetTempPathW(MAX_PATH, folder));
    // A name with letters GBK lacks comes back whole.
    const std::wstring chosen = std::wstring(folder) + L"common_dialogs_test_Jos\u00e9_\u00d6l\u00e7\u00fc.txt";
    const struct {
        const char* name;
        std::wstring typed;  // empty: the user cancels
        bool confirmed;
    } saves[] = {{"cancelled", L"", false}, {"a file name typed", chosen, true}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.name);
        wchar_t file[MAX_PATH] = L"proposed.txt";
        OPENFILENAMEW request = {};
        request.lStructSize = sizeof request;
        request.lpstrFile = file;
        request.nMaxFile = MAX_PATH;
        request.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        AnswerNextDialog(save.typed);
        EXPECT_EQ(save.confirmed, forms::ShowSaveFileDialog(request));
        EXPECT_TRUE(g_answer.found);
        if (save.confirmed) {
            EXPECT_EQ(0, lstrcmpiW(chosen.c_str(), file));
        }
    }
    EXPECT_NE(nullptr, GetModuleHandleA("comdlg32.dll"));

    COLORREF custom[16] = {};
    CHOOSECOLORA colour = {};
    colour.lStructSize = sizeof colour;
    colour.rgbResult = RGB(0x51, 0xAE, 0x51);
    colour.lpCustColors = custom;
    colour.Flags = CC_RGBINIT;
    AnswerNextDialog(L"");
    EXPECT_FALSE(forms::ShowColourDialog(colour)) << "cancelled";
    AnswerNextDialog(L"ok");
    EXPECT_TRUE(forms::ShowColourDialog(colour));
    EXPECT_TRUE(g_answer.found);
}

}  // namespace
