/*
 * Turns what a walk sees of the program into the reach lines of explore_reach.h and collects them.
 * NoteView runs on each look and adds the windows, message boxes, named tab pages, lists with
 * rows, chosen drop-down entries and the focused control. NoteAimed and NoteMenu add a mouse
 * step's target only when the step changed something. Every line goes through Add, which keeps
 * each line once with the step that AtStep last set, so AtStep must come before a step's looks.
 * Write and WriteFirstSteps dump the collected lines, converted from GBK to UTF-8, in the sorted
 * order of the set and the map.
 */
#include "tools/journey/explorer/explore_reach.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/journey/explorer/explore_items.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_record.h"
#include "tools/journey/explorer/explore_step_seen.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// The page a control lies on: the shown page of the nearest tab control around it ("" for none).
std::string PageOf(const WindowView& window, const ControlView& control)
{
    // Climbs from the control's parent toward the window and stops at the first tab control, so a
    // control inside nested tabs is named by its innermost page. The result ends in a space so
    // that ControlName can append the class directly, for example "page 宝宝取名 " followed by the
    // class.
    for (HWND parent = control.parent; parent && parent != window.window; parent = GetParent(parent))
        if (WindowClass(parent) == WC_TABCONTROLA)
            return PageShown(parent).empty() ? std::string() : "page " + PageShown(parent) + " ";
    return {};
}

// The windows and the pages of their tab controls that show.
std::set<std::string> Shown(const ProgramView& view)
{
    // NoteAimed compares the sets from before and after a step. A key joins kind and caption for
    // each window and caption and shown page for each tab control, so a window coming or going or
    // a page switch changes the set.
    std::set<std::string> shown;
    for (const WindowView& window : view.windows) {
        shown.insert(window.kind + " " + window.caption);
        for (const ControlView& control : window.controls)
            if (control.kind == WC_TABCONTROLA)
                shown.insert(window.caption + " " + PageShown(control.window));
    }
    return shown;
}

bool IsPopupWindow(const WindowView& window)
{
    // Menus and drop lists are transient popups: NoteView gives them no window line, and NoteMenu
    // never looks for an opener in them.
    return window.kind == kMenuClass || window.kind == kDropListClass;
}

}  // namespace

std::string WindowLine(const std::string& caption)
{
    return "window \"" + caption + "\"";
}

std::string PageLine(const std::string& window, const std::string& page)
{
    return "page \"" + window + "\" " + page;
}

std::string PageShown(HWND tabs)
{
    // A selection of -1 or an index past the known headers gives "", which callers treat as a page
    // without a name.
    const int page = TabSelection(tabs);
    const std::vector<std::string>& headers = KnownTabHeaders(tabs);
    return page >= 0 && page < static_cast<int>(headers.size()) ? headers[static_cast<size_t>(page)] : std::string();
}

std::string MessageBoxLine(const WindowView& window)
{
    if (window.kind != kDialogClass || IsSystemDialog(window))
        return {};
    std::vector<const ControlView*> buttons;
    bool text = false;
    for (const ControlView& control : window.controls) {
        if (control.kind == WC_BUTTONA && !control.text.empty())
            buttons.push_back(&control);
        text = text || (control.kind == WC_STATICA && !control.text.empty());
    }
    // A dialog without a labelled button or without a non-empty static text is not a message box,
    // and NoteView then adds no line for it.
    if (buttons.empty() || !text)
        return {};
    // Sorted by left edge, so the line lists the buttons in screen order, for example "message box
    // 是 否".
    std::sort(buttons.begin(), buttons.end(), [](const ControlView* a, const ControlView* b) { return a->place.left < b->place.left; });
    std::string line = "message box";
    for (const ControlView* button : buttons) {
        // Without the underlined letter a person does not read: 是(&Y) is 是.
        std::string text = button->text;
        // "是(&Y)": "(&" is found right after the two GBK bytes of 是 and the text ends in ')', so
        // the text is cut to "是". Any '&' left is then dropped, so "&Save" becomes "Save".
        const size_t mnemonic = text.find("(&");
        if (mnemonic != std::string::npos && text.back() == ')')
            text.erase(mnemonic);
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        line += " " + text;
    }
    return line;
}

std::string ControlName(const WindowView& window, const ControlView& control)
{
    const std::string page = PageOf(window, control);
    const std::string prefix = "control \"" + window.caption + "\" " + page + control.kind;
    // Edits and combo boxes are named by position, because their text is what was typed or chosen
    // and changes between looks. Other controls are named by up to 40 bytes of their text.
    if (!control.text.empty() && control.kind != WC_EDITA && control.kind != WC_COMBOBOXA)
        return prefix + " \"" + control.text.substr(0, 40) + "\"";
    // n counts the controls of the same class on the same page that come earlier in
    // window.controls. The third edit on a page therefore becomes "#2".
    int n = 0;
    for (const ControlView& c : window.controls) {
        if (&c == &control)
            break;
        if (c.kind == control.kind && PageOf(window, c) == page)
            ++n;
    }
    return prefix + " #" + std::to_string(n);
}

std::string MenuLine(const WindowView& window, const ControlView& opener)
{
    return "menu " + ControlName(window, opener);
}

std::vector<std::string> ComboEntries(HWND combo)
{
    constexpr int kMostValues = 8;
    DWORD_PTR count = 0;
    // Each query waits at most 2000 ms and gives up if the program hangs. A list that is empty,
    // does not answer, or holds more than eight entries yields none.
    if (!SendMessageTimeoutA(combo, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &count) || count == 0 ||
        count > static_cast<DWORD_PTR>(kMostValues))
        return {};
    std::vector<std::string> entries;
    for (WPARAM i = 0; i < count; ++i) {
        // The system carries the text of a list's entry across processes.
        wchar_t text[64] = {};
        DWORD_PTR length = 0;
        // The length must stay below 64 so the entry and its terminating null fit in text. If any
        // one entry fails, the whole list is dropped.
        if (!SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, i, 0, SMTO_ABORTIFHUNG, 2000, &length) || length >= 64 ||
            !SendMessageTimeoutW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &length))
            return {};
        char gbk[160] = {};
        // Passing -1 converts up to and including the null. Converting to code page 936 (GBK) lets
        // the entries compare with the other GBK texts of the view.
        WideCharToMultiByte(936, 0, text, -1, gbk, sizeof gbk, nullptr, nullptr);
        entries.push_back(gbk);
    }
    return entries;
}

std::string ValueLine(const std::string& comboName, const std::string& entry)
{
    return "value " + comboName + " " + entry;
}

void ReachLog::NoteView(const ProgramView& view, HWND)
{
    for (const WindowView& window : view.windows) {
        if (IsPopupWindow(window) || IsSystemDialog(window))
            continue;
        // A message box is reached by its kind, whatever its caption says; one seen before its buttons and
        // text are made is left for the next look.
        const std::string box = MessageBoxLine(window);
        // A dialog that is not a message box gets no window line at all. Only non-dialog windows
        // are reached by their caption.
        if (!box.empty())
            Add(box);
        else if (window.kind != kDialogClass)
            Add(WindowLine(window.caption));
        std::vector<std::string> texts;
        for (const ControlView& control : window.controls) {
            if (control.kind == WC_TABCONTROLA && !PageShown(control.window).empty())
                Add(PageLine(window.caption, PageShown(control.window)));
            // The list is named through ControlName, so its rows line matches the names
            // ResultListName gives.
            if (control.kind == WC_LISTVIEWA && ListViewRowCount(control.window) > 0)
                Add(RowsLine(ControlName(window, control)));
            if (control.kind == WC_COMBOBOXA) {
                DWORD_PTR chosen = 0;
                const std::vector<std::string> entries = ComboEntries(control.window);
                // CB_GETCURSEL returns CB_ERR (-1) when nothing is chosen. As a DWORD_PTR that is
                // a huge value, so the bound check skips the value line.
                if (!entries.empty() &&
                    SendMessageTimeoutA(control.window, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &chosen) &&
                    chosen < entries.size())
                    Add(ValueLine(ControlName(window, control), entries[chosen]));
            }
            // Empty texts are kept too, so that SkinSettingsPage sees every control's text.
            texts.push_back(control.text);
        }
        // The skin settings' tab control has no headers, so its page can only be told from the
        // texts that show.
        if (window.caption == kSkinSettingsCaption && !SkinSettingsPage(texts).empty())
            Add(PageLine(window.caption, SkinSettingsPage(texts)));
        if (const ControlView* focus = window.Of(view.focus)) {
            Add(ControlName(window, *focus));
            Add("kind " + focus->kind);
        }
    }
}

void ReachLog::NoteAimed(const WindowView& window, HWND control, const ProgramView& before, const ProgramView& after)
{
    const ControlView* c = window.Of(control);
    if (!c)
        return;
    // The focus may sit on a child of the aimed control, such as the edit inside a combo box, and
    // that also counts as taking the focus.
    const bool focused = after.focus == control || (after.focus && IsChild(control, after.focus));
    // A click that neither moved the focus, nor changed the shown windows or pages, nor opened a
    // menu adds nothing. A click on a plain label therefore reaches nothing.
    if (focused || Shown(before) != Shown(after) || (!before.OfKindShown(kMenuClass) && after.OfKindShown(kMenuClass))) {
        Add(ControlName(window, *c));
        Add("kind " + c->kind);
    }
}

std::string ReachLog::NoteMenu(const ProgramView& before, HWND aimed, const ProgramView& after)
{
    // Only a step that made a menu appear where none showed before counts. A menu that was already
    // open, or no menu afterwards, gives "".
    if (before.OfKindShown(kMenuClass) || !after.OfKindShown(kMenuClass))
        return {};
    for (const WindowView& window : before.windows) {
        if (IsPopupWindow(window))
            continue;
        // Without an aimed control, as in a keys step, the opener is taken to be the control that
        // held the focus before the step.
        const ControlView* opener = window.Of(aimed ? aimed : before.focus);
        if (!opener)
            continue;
        const std::string line = MenuLine(window, *opener);
        Add(line);
        // The first non-popup window holding the opener names the menu, and no other window is
        // tried after it.
        return line;
    }
    return {};
}

bool ReachLog::Write(const std::string& path) const
{
    // Binary mode keeps each "\n" as is, so the file has LF line ends.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    for (const std::string& line : reached_)
        std::fprintf(file, "%s\n", GbkToUtf8(line).c_str());
    // The fclose result is what reports a failed flush of the buffered lines.
    return std::fclose(file) == 0;
}

bool ReachLog::WriteFirstSteps(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The map is ordered by line, not by step, and each line reads like "42\tpage ...".
    for (const auto& [line, step] : firstStep_)
        std::fprintf(file, "%u\t%s\n", static_cast<unsigned>(step), GbkToUtf8(line).c_str());
    return std::fclose(file) == 0;
}

}  // namespace journey
