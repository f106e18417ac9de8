// Pastes into boxes the definition limits, through the platform's boxes: what fits goes in, the window
// hears TextCut once the box has finished, a multi-line box takes no pasted line longer than
// kLongestPastedLine (counting what that line of the box holds already), and a limit in Chinese
// characters holds as many whichever way the platform counts. Every way of pasting is cut alike, and
// typing, input methods, Delete, Backspace, cuts and undo are held to the same line bound.
#include "runtime/forms/testing/forms_test_support.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/forms/bounded_paste.h"
#include "runtime/forms/clipboard_text.h"
#include "runtime/forms/edit_counting.h"
#include "runtime/forms/form.h"
#include "runtime/testing/modal_window_watch.h"

namespace forms_test {
namespace {

using forms::Define;
using forms::EventKind;
using forms::UnitKind;

enum : int { kLines = 1, kSurname };
constexpr int kLinesLimit = 4000;

int g_cuts = 0;
void OnTextCut(forms::Event&) { ++g_cuts; }

forms::FormDef PasteWindow()
{
    forms::FormDef d;
    d.id = 302;
    d.name = "PasteWindow";
    d.caption = "粘贴";
    d.rect = {60, 60, 420, 300};
    d.units = {
        Define(UnitKind::Edit, kLines, "编辑框多行", {10, 10, 200, 200}).Flags(forms::kMultiLine | forms::kVScroll)
            .Limit(kLinesLimit),
        Define(UnitKind::Edit, kSurname, "编辑框姓", {220, 10, 100, 22}).LimitChineseChars(2),
    };
    d.bindings = {{0, EventKind::TextCut, OnTextCut}};
    return d;
}

class BoundedPasteTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        def_ = PasteWindow();
        form_ = forms::OpenModeless(def_);
        ASSERT_NE(form_, nullptr);
    }
    forms::Unit& U(const char* name) { return form_->Get(forms::UnitName(name)); }
    // Pastes into the box, whose text and selection (in bytes) are given first, and handles what the
    // paste posted.
    void Paste(forms::Unit& box, const std::string& held, size_t from, size_t to, const std::string& pasted)
    {
        box.SetText(held);
        // The platform's positions: bytes on Windows, characters under Wine.
        auto position = [&](size_t bytes) {
            if (forms::AnsiEditPositionsCountBytes())
                return bytes;
            size_t characters = 0;
            for (size_t at = 0; at < bytes; ++characters)
                at += static_cast<unsigned char>(held[at]) >= 0x81 ? 2 : 1;
            return characters;
        };
        SendMessageA(box.Window(), EM_SETSEL, position(from), position(to));
        ASSERT_TRUE(SetClipboardText(form_->Window(), pasted));
        g_cuts = 0;
        SendMessageA(box.Window(), WM_PASTE, 0, 0);
        forms::ProcessPendingMessages();
    }
    forms::FormDef def_;
    forms::Form* form_ = nullptr;
};

std::string Times(size_t count, const std::string& piece)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST_F(BoundedPasteTest, AMultiLineBoxTakesNoPastedLineLongerThanTheBound)
{
    const size_t bound = forms::kLongestPastedLine;
    const std::string names = "王思远\r\n张子轩\r\n";
    const std::string full = Times(600, "张");  // a line of 1,200 bytes the program put there
    const std::string halves = Times(300, "张") + "\r\n" + Times(300, "王");  // two lines of 600 bytes
    const struct {
        const char* what;
        std::string held;
        size_t from, to;
        std::string pasted;
        std::string after;
        bool cut;
    } cases[] = {
        {"lines that fit", "", 0, 0, names, names, false},
        {"a long line alone", "", 0, 0, std::string(3000, 'a'), std::string(bound, 'a'), true},
        {"a long line after names, and a name after it", names, names.size(), names.size(),
         std::string(3000, 'b') + "\r\n李", names + std::string(bound, 'b') + "\r\n李", true},
        {"the line's start in the box counts", names + "ab", names.size() + 2, names.size() + 2,
         std::string(bound, 'c'), names + "ab" + std::string(bound - 2, 'c'), true},
        {"a line already past the bound takes nothing", full, full.size(), full.size(), "x", full, true},
        {"the selection is replaced", full, 0, full.size(), Times(600, "王"), Times(bound / 2, "王"), true},
        {"the box's limit", "", 0, 0, Times(3000, "王五\r\n"), Times(kLinesLimit / 6, "王五\r\n") + "王五", true},
        {"a line break pasted over joins lines that fit", "ab\r\ncd", 2, 4, "x", "abxcd", false},
        {"a line break pasted over would join lines past the bound: refused", halves, 600, 602, "c", halves, true},
    };
    forms::Unit& box = U("编辑框多行");
    for (const auto& c : cases) {
        Paste(box, c.held, c.from, c.to, c.pasted);
        EXPECT_EQ(c.after, box.Text()) << c.what;
        EXPECT_EQ(c.cut ? 1 : 0, g_cuts) << c.what;
    }
}

TEST_F(BoundedPasteTest, ALimitInChineseCharactersHoldsThemWhicheverWayThePlatformCounts)
{
    forms::Unit& box = U("编辑框姓");
    EXPECT_EQ(forms::AnsiEditLimitCountsBytes() ? 4 : 2, SendMessageA(box.Window(), EM_GETLIMITTEXT, 0, 0));
    EXPECT_TRUE(box.HasDefinedTextLimit());
    Paste(box, "", 0, 0, "张王李");
    EXPECT_EQ("张王", box.Text());
    EXPECT_EQ(1, g_cuts);
    Paste(box, "", 0, 0, "欧阳");
    EXPECT_EQ("欧阳", box.Text());
    EXPECT_EQ(0, g_cuts);
}

// Another program holding the clipboard for a moment keeps no paste from its cut: the box reads the
// clipboard once it is free again.
TEST_F(BoundedPasteTest, APasteWaitsAMomentForTheClipboardAnotherHolds)
{
    forms::Unit& box = U("编辑框姓");
    box.SetText("");
    ASSERT_TRUE(SetClipboardText(form_->Window(), "张王李"));
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(held, nullptr);
    std::atomic<bool> answeredWhileHeld{false};
    // The other thread holds the clipboard until the paste has found it held: a paste that waits
    // answers the message the thread sends meanwhile, and only then is the clipboard let go. The
    // system's own clipboard work (Wine hands a new clipboard on to the display) may hold it a moment
    // itself: the thread tries until it has it.
    std::thread holder([&] {
        for (int i = 0; i < 1000; ++i) {
            if (OpenClipboard(nullptr)) {
                SetEvent(held);
                DWORD_PTR result = 0;
                answeredWhileHeld =
                    SendMessageTimeoutA(form_->Window(), WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result) != 0;
                CloseClipboard();
                return;
            }
            Sleep(5);
        }
    });
    const bool opened = WaitForSingleObject(held, 10000) == WAIT_OBJECT_0;
    CloseHandle(held);
    if (!opened)
        holder.join();
    ASSERT_TRUE(opened) << "the other thread holds the clipboard";
    g_cuts = 0;
    SendMessageA(box.Window(), WM_PASTE, 0, 0);
    holder.join();
    forms::ProcessPendingMessages();
    EXPECT_TRUE(answeredWhileHeld) << "the paste did not wait: nothing answered while the clipboard was held";
    EXPECT_EQ("张王", box.Text());
    EXPECT_EQ(1, g_cuts);
}

// An edit of a multi-line box that would leave a line longer than the bound is refused, with a word;
// one that leaves the lines within it, or shortens a line already too long, goes through.
TEST_F(BoundedPasteTest, EditsThatWouldLengthenALinePastTheBoundAreRefused)
{
    const size_t bound = forms::kLongestPastedLine;
    const std::string full(bound, 'a'), nearly(bound - 1, 'a'), tail(10, 'b');
    const std::string twoLines = full + "\r\n" + tail;
    const struct {
        const char* what;
        std::string held;
        size_t from, to;  // the selection, in bytes (the text is ASCII: positions alike on both)
        UINT message;
        std::vector<WPARAM> codes;
        std::string after;
    } cases[] = {
        {"Delete at a full line's end", twoLines, bound, bound, WM_KEYDOWN, {VK_DELETE}, twoLines},
        {"Backspace at the next line's start", twoLines, bound + 2, bound + 2, WM_CHAR, {VK_BACK}, twoLines},
        {"a letter onto a full line", twoLines, bound, bound, WM_CHAR, {'x'}, twoLines},
        {"a Chinese character onto a line one short", nearly, bound - 1, bound - 1, WM_CHAR, {0xD5, 0xC5}, nearly},
        {"a Chinese character from an input method onto a line one short", nearly, bound - 1, bound - 1, WM_IME_CHAR,
         {0xD5C5}, nearly},
        {"a selection over the line break typed over", twoLines, bound - 1, bound + 3, WM_CHAR, {'x'}, twoLines},
        {"a selection over the line break cut", twoLines, bound - 1, bound + 3, WM_CUT, {0}, twoLines},
        {"a selection over the line break deleted", twoLines, bound - 1, bound + 3, WM_KEYDOWN, {VK_DELETE}, twoLines},
    };
    const struct {
        const char* what;
        std::string held;
        size_t from, to;
        UINT message;
        std::vector<WPARAM> codes;
        std::string after;
    } passing[] = {
        {"Delete joins short lines", "abc\r\nde", 3, 3, WM_KEYDOWN, {VK_DELETE}, "abcde"},
        {"Backspace joins short lines", "abc\r\nde", 5, 5, WM_CHAR, {VK_BACK}, "abcde"},
        {"a letter onto a line one short", nearly, bound - 1, bound - 1, WM_CHAR, {'x'}, nearly + "x"},
        {"a line break typed into a full line", full, 4, 4, WM_CHAR, {'\r'}, "aaaa\r\n" + std::string(bound - 4, 'a')},
        {"Backspace in a line already too long", full + "aa", 5, 5, WM_CHAR, {VK_BACK}, std::string(bound + 1, 'a')},
    };
    forms::Unit& box = U("编辑框多行");
    const auto edit = [&](const std::string& held, size_t from, size_t to, UINT message, const std::vector<WPARAM>& codes) {
        box.SetText(held);
        SendMessageA(box.Window(), EM_SETSEL, from, to);
        g_cuts = 0;
        for (WPARAM code : codes)
            SendMessageA(box.Window(), message, code, 0);
        forms::ProcessPendingMessages();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit(c.held, c.from, c.to, c.message, c.codes);
        EXPECT_EQ(c.after, box.Text());
        EXPECT_EQ(1, g_cuts);
    }
    for (const auto& c : passing) {
        SCOPED_TRACE(c.what);
        edit(c.held, c.from, c.to, c.message, c.codes);
        EXPECT_EQ(c.after, box.Text());
        EXPECT_EQ(0, g_cuts);
    }
}

// The key as the keyboard gives it with the modifiers held: the box reads them from the thread's state.
void PressWith(HWND box, WORD key, std::vector<BYTE> held)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    for (BYTE modifier : held)
        keys[modifier] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(box, WM_KEYDOWN, key, 1);
    for (BYTE modifier : held)
        keys[modifier] = 0;
    SetKeyboardState(keys);
}

// Opens the box's own menu, as a right click does, and chooses the item of that key.
void ChooseFromBoxMenu(HWND box, WORD key)
{
    static WORD s_key;
    s_key = key;
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR timer, DWORD) {
        HWND menu = FindWindowA("#32768", nullptr);
        if (!menu || !IsWindowVisible(menu))
            return;
        KillTimer(nullptr, timer);
        PostMessageA(menu, WM_KEYDOWN, s_key, 0);
    });
    RECT r = {};
    GetWindowRect(box, &r);
    SendMessageA(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box), MAKELPARAM(r.left + 5, r.top + 5));
}

// However a paste is asked for, the box takes what fits and says so once: Ctrl+V, Shift+Insert (which
// the platform's box under Wine pastes without a WM_PASTE), the box's own menu, the middle button, and
// text another program puts in.
TEST_F(BoundedPasteTest, EveryWayOfPastingIsCutAlike)
{
    const modal_watch::Expected editMenu;  // one way is the edit's own menu
    const size_t bound = forms::kLongestPastedLine;
    const std::string pasted = std::string(3000, 'a') + "\r\n" + std::string(2000, 'b');
    const std::string kept = std::string(bound, 'a') + "\r\n" + std::string(bound, 'b');
    const struct {
        const char* what;
        std::function<void(HWND)> paste;
    } ways[] = {
        {"WM_PASTE", [](HWND box) { SendMessageA(box, WM_PASTE, 0, 0); }},
        {"Ctrl+V", [](HWND box) { SendMessageA(box, WM_CHAR, 0x16, 1); }},
        {"Shift+Insert", [](HWND box) { PressWith(box, VK_INSERT, {VK_SHIFT}); }},
        {"Ctrl+Shift+Insert", [](HWND box) { PressWith(box, VK_INSERT, {VK_SHIFT, VK_CONTROL}); }},
        {"the box's menu", [](HWND box) { ChooseFromBoxMenu(box, 'P'); }},
        {"the middle button", [](HWND box) {
             SendMessageA(box, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 5));
             SendMessageA(box, WM_MBUTTONUP, 0, MAKELPARAM(5, 5));
         }},
        {"EM_REPLACESEL from another program",
         [&pasted](HWND box) { SendMessageA(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str())); }},
    };
    forms::Unit& box = U("编辑框多行");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        box.SetText("");
        SetFocus(box.Window());
        ASSERT_TRUE(SetClipboardText(form_->Window(), pasted));
        g_cuts = 0;
        way.paste(box.Window());
        forms::ProcessPendingMessages();
        EXPECT_EQ(kept, box.Text());
        EXPECT_EQ(1, g_cuts);
    }
    // The box takes no drops: nothing enters by dragging.
    EXPECT_EQ(nullptr, GetPropA(box.Window(), "OleDropTargetInterface"));
    EXPECT_EQ(0, GetWindowLongPtrA(box.Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// Characters that come in a flood (keys another program sends, a long commit of an input method) stop at
// the line bound, with one word.
TEST_F(BoundedPasteTest, AFloodOfCharactersStopsAtTheLineBound)
{
    const std::string nearly = "王五\r\n" + std::string(forms::kLongestPastedLine - 10, 'a');
    forms::Unit& box = U("编辑框多行");
    box.SetText(nearly);
    SendMessageA(box.Window(), EM_SETSEL, INT_MAX, INT_MAX);
    g_cuts = 0;
    for (int i = 0; i < 3000; ++i)
        SendMessageA(box.Window(), WM_CHAR, 'x', 1);
    forms::ProcessPendingMessages();
    EXPECT_EQ(nearly + std::string(10, 'x'), box.Text());
    EXPECT_EQ(1, g_cuts);
}

}  // namespace
}  // namespace forms_test
