#include "runtime/forms/bounded_paste.h"

#include <string>

#include "runtime/forms/clipboard_text.h"
#include "runtime/forms/edit_counting.h"
#include "runtime/forms/window_text.h"
#include "runtime/paste_fit.h"

namespace forms {
namespace {

enum class LineEdit { Pass, Refuse, RefuseQuietly };

bool IsMultiLine(HWND edit)
{
    return (GetWindowLongPtrA(edit, GWL_STYLE) & ES_MULTILINE) != 0;
}

// The box's text and its selection in bytes.
PasteSite SiteOf(HWND edit)
{
    PasteSite site;
    site.text = GetWindowTextAsText(edit);
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    site.selectionStart = ByteOffsetOfPosition(site.text, start);
    site.selectionEnd = ByteOffsetOfPosition(site.text, end);
    return site;
}

constexpr char kLineBreak[] = "\r\n";

bool LineBreakAt(const std::string& text, size_t at)
{
    return at + 2 <= text.size() && text.compare(at, 2, kLineBreak) == 0;
}

// The site with the selection set to what a deletion without a selection takes: the line break before
// the caret (Backspace) or after it (Delete). False when that is no line break: a character of a line
// goes, which lengthens nothing.
bool JoinedAt(PasteSite& site, bool before)
{
    const size_t at = site.selectionStart;
    if (before ? at < 2 || !LineBreakAt(site.text, at - 2) : !LineBreakAt(site.text, at))
        return false;
    site.selectionStart = before ? at - 2 : at;
    site.selectionEnd = site.selectionStart + 2;
    return true;
}

LineEdit Judge(const PasteSite& site, size_t inserted)
{
    return LineAfterEdit(site, inserted).Lengthens(kLongestPastedLine) ? LineEdit::Refuse : LineEdit::Pass;
}

// A deletion: the selection goes, or without one the character before or after the caret.
LineEdit JudgeDeletion(HWND edit, bool before)
{
    PasteSite site = SiteOf(edit);
    if (site.selectionStart == site.selectionEnd && !JoinedAt(site, before))
        return LineEdit::Pass;
    return Judge(site, 0);
}

// The box whose character had its first byte refused, or let through: its second byte follows alone.
HWND g_firstByteRefused = nullptr;
HWND g_firstBytePassed = nullptr;

// Handles WM_PASTE: true when the clipboard's text did not fit whole and the part that fits was put in;
// false when the box is to paste as usual (the text fits, or there is no text).
bool PasteCutToLimit(HWND edit, size_t limit)
{
    const std::string text = GetClipboardText(edit);
    if (text.empty())
        return false;
    const std::string part = FitPaste(text, SiteOf(edit), limit, IsMultiLine(edit) ? kLongestPastedLine : 0);
    if (part.size() == text.size())
        return false;
    // Nothing fits: the box stays as it is.
    if (!part.empty())
        SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(part.c_str()));
    return true;
}

// Looks at a message that edits a multi-line box (a character typed, Delete, a cut or a deletion of the
// selection): Refuse when it would leave a line longer than kLongestPastedLine that was not so long
// before; RefuseQuietly for the second byte of a character whose first was refused.
LineEdit CheckLineEdit(HWND edit, UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_CHAR: {
        const unsigned code = static_cast<unsigned>(wParam);
        // The second byte of a character goes where its first went.
        if (g_firstByteRefused == edit || g_firstBytePassed == edit) {
            const bool refused = g_firstByteRefused == edit;
            g_firstByteRefused = g_firstBytePassed = nullptr;
            if (code <= 0xFF)
                return refused ? LineEdit::RefuseQuietly : LineEdit::Pass;
        }
        g_firstByteRefused = g_firstBytePassed = nullptr;
        if (code == VK_BACK || code == 0x7F)
            return JudgeDeletion(edit, true);
        // A line break splits a line; the other control characters put no text in.
        if (code < 0x20 && code != '\t')
            return LineEdit::Pass;
        const bool firstByte = code <= 0xFF && IsDBCSLeadByte(static_cast<BYTE>(code));
        const LineEdit judged = Judge(SiteOf(edit), code > 0xFF || firstByte ? 2 : 1);
        if (firstByte)
            (judged == LineEdit::Pass ? g_firstBytePassed : g_firstByteRefused) = edit;
        return judged;
    }
    case WM_IME_CHAR:
        return Judge(SiteOf(edit), wParam > 0xFF ? 2 : 1);
    case WM_KEYDOWN: {
        if (wParam != VK_DELETE)
            return LineEdit::Pass;
        // Ctrl+Delete takes the rest of the line, Shift+Delete the character before the caret (or cuts
        // the selection); with both the box does nothing.
        const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
        if (control && shift)
            return LineEdit::Pass;
        if (control) {
            const PasteSite site = SiteOf(edit);
            return site.selectionStart == site.selectionEnd ? LineEdit::Pass : Judge(site, 0);
        }
        return JudgeDeletion(edit, shift);
    }
    case WM_CUT:
    case WM_CLEAR: {
        const PasteSite site = SiteOf(edit);
        return site.selectionStart == site.selectionEnd ? LineEdit::Pass : Judge(site, 0);
    }
    default:
        return LineEdit::Pass;
    }
}

// Text another program puts in: what fits goes in, through the box's own procedure.
BoundedEntry ReplaceCutToLimit(HWND edit, size_t limit, WNDPROC boxProc, WPARAM canUndo, LPARAM lParam)
{
    BoundedEntry entry;
    const char* given = reinterpret_cast<const char*>(lParam);
    if (!given)
        return entry;
    const std::string text(given);
    const std::string part = FitPaste(text, SiteOf(edit), limit, IsMultiLine(edit) ? kLongestPastedLine : 0);
    if (part.size() == text.size())
        return entry;
    entry.handled = entry.cut = true;
    if (!part.empty())
        entry.result = CallWindowProcA(boxProc, edit, EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(part.c_str()));
    return entry;
}

}  // namespace

bool MayBringText(UINT message)
{
    switch (message) {
    case WM_PASTE:
    case EM_REPLACESEL:
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_KEYDOWN:
    case WM_CUT:
    case WM_CLEAR:
        return true;
    default:
        return false;
    }
}

BoundedEntry KeepWithinBounds(HWND edit, size_t limit, WNDPROC boxProc, UINT message, WPARAM wParam, LPARAM lParam)
{
    BoundedEntry entry;
    const bool lines = IsMultiLine(edit);
    switch (message) {
    case WM_PASTE:
        entry.handled = entry.cut = PasteCutToLimit(edit, limit);
        return entry;
    case EM_REPLACESEL:
        return ReplaceCutToLimit(edit, limit, boxProc, wParam, lParam);
    case WM_KEYDOWN:
        // Shift+Insert (with Ctrl too) pastes, and the platform's box under Wine does it without a
        // WM_PASTE: the box is asked for one, which is cut like any other.
        if (wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0) {
            entry.handled = true;
            SendMessageA(edit, WM_PASTE, 0, 0);
            return entry;
        }
        break;
    default:
        break;
    }
    if (lines) {
        const LineEdit judged = CheckLineEdit(edit, message, wParam);
        entry.handled = judged != LineEdit::Pass;
        entry.cut = judged == LineEdit::Refuse;
    }
    return entry;
}

}  // namespace forms
