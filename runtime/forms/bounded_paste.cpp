#include "runtime/forms/bounded_paste.h"

#include <string>
#include <vector>

#include "runtime/forms/edit_counting.h"
#include "runtime/paste_fit.h"

namespace forms {
namespace {

// The clipboard's text as GBK; empty when it holds none.
std::string ClipboardGbk(HWND owner)
{
    std::string text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The box's text and its selection in bytes.
PasteSite SiteOf(HWND edit)
{
    PasteSite site;
    const int length = GetWindowTextLengthA(edit);
    if (length > 0) {
        std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
        site.text.assign(text.data(), static_cast<size_t>(GetWindowTextA(edit, text.data(), length + 1)));
    }
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    site.selectionStart = ByteOffsetOfPosition(site.text, start);
    site.selectionEnd = ByteOffsetOfPosition(site.text, end);
    return site;
}

}  // namespace

bool PasteCutToLimit(HWND edit, size_t limit)
{
    const std::string text = ClipboardGbk(edit);
    if (text.empty())
        return false;
    const bool lines = (GetWindowLongPtrA(edit, GWL_STYLE) & ES_MULTILINE) != 0;
    const std::string part = FitPaste(text, SiteOf(edit), limit, lines ? kLongestPastedLine : 0);
    if (part.size() == text.size())
        return false;
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(part.c_str()));
    return true;
}

}  // namespace forms
