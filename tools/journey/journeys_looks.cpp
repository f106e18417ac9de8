// Looks a parent meets after windows come and go and skins change: the main window minimised and
// restored keeps its layout (the feature headers' strip full, the side box of collected names without a
// bar it does not need and inside its group); a skin change repaints the fun tools behind the skin
// settings; a question's buttons stand in one line; a long poem's characters can all be ticked; and on
// the skins where they went wrong, frames, arrows, chosen radios, text boxes, cards, bars and texts show
// as they should (black, grey, ink, twilight and the dark blue colour skin).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/journey/journey_checks.h"
#include "tools/journey/journeys.h"
#include "tools/journey/real_input.h"
#include "tools/journey/remote_block.h"
#include "tools/journey/remote_controls.h"
#include "tools/journey/screen_ink.h"
#include "tools/journey/window_shots.h"

namespace journey {
namespace {

constexpr char kCalendar[] = "农历时钟工具";
constexpr char kAbout[] = "联系我们";

// The feature pages' tab control: the one whose headers end with 万年历.
HWND FeatureTabs(HWND window)
{
    // Tries the window's tab controls in FindByClass order until it returns null, and takes the
    // first whose last header reads 万年历; a control with no headers is passed over.
    for (int n = 0; HWND tabs = FindByClass(window, "SysTabControl32", n); ++n) {
        const std::vector<std::string> texts = TabHeaderTexts(tabs);
        if (!texts.empty() && texts.back() == "万年历")
            return tabs;
    }
    return nullptr;
}

// The header strip shows as many headers as fit: when headers lie left of the strip's view, the space
// right of the last header in view is narrower than the narrowest header.
Step FeatureHeadersFillTheStrip(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND tabs = window ? FeatureTabs(window) : nullptr;
        // The scroll arrows are looked for only among the tab control's direct children.
        HWND arrows = tabs ? FindWindowExA(tabs, nullptr, "msctls_updown32", nullptr) : nullptr;
        RECT strip = {};
        if (!tabs || !GetWindowRect(tabs, &strip)) {
            reason = "no feature pages' tab control";
            return false;
        }
        // Without visible arrows, the limit is the strip's own right edge: arrowPlace starts with
        // its left at the strip's right, and only visible arrows replace it with their rectangle.
        RECT arrowPlace = strip;
        arrowPlace.left = strip.right;
        if (arrows && IsWindowVisible(arrows))
            GetWindowRect(arrows, &arrowPlace);
        const std::vector<RECT> headers = TabHeaderRects(tabs);
        int first = -1, last = -1;
        LONG narrowest = strip.right - strip.left;
        for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
            const RECT& r = headers[static_cast<size_t>(i)];
            // A header counts as in view when it has width, ends no more than 2 px past the
            // arrows' left edge, and starts at or right of the strip's left edge. narrowest starts
            // at the strip width, so any header in view lowers it.
            if (r.right <= r.left || r.right > arrowPlace.left + 2 || r.left < strip.left)
                continue;
            if (first < 0)
                first = i;
            last = i;
            narrowest = std::min(narrowest, r.right - r.left);
        }
        if (first < 0) {
            reason = "no header in view";
            return false;
        }
        // Fails only when the strip is scrolled (first > 0) and the room after the last header in
        // view could hold the narrowest one. With arrows at x 560, the last header ending at 480
        // and the narrowest 70 wide, the 80 px left fail, while 60 px would pass. An unscrolled
        // strip may leave any room.
        const LONG space = arrowPlace.left - headers[static_cast<size_t>(last)].right;
        if (first > 0 && space >= narrowest) {
            // Header positions in the reason count from 1.
            reason = "headers " + std::to_string(first + 1) + " to " + std::to_string(last + 1) + " of " +
                     std::to_string(headers.size()) + " in view, with " + std::to_string(space) +
                     " px empty beside them";
            return false;
        }
        return true;
    }, {kMain});
}

// The side box of collected names and its bar lie inside their group's frame.
Step CollectedNamesBoxInsideItsGroup(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND box = CollectedNamesBox(session);
        RECT group = {}, inner = {};
        // The group is the box's parent window, and its whole rectangle is the frame the parts
        // must stay within.
        if (!box || !GetWindowRect(GetParent(box), &group) || !GetWindowRect(box, &inner)) {
            reason = "no box in 自选列表";
            return false;
        }
        HWND part = nullptr;
        std::vector<HWND> parts = {box};
        // FindWindowExA with a parent walks that parent's direct children one by one; every
        // visible one besides the box joins the list.
        while ((part = FindWindowExA(GetParent(box), part, nullptr, nullptr)) != nullptr)
            if (part != box && IsWindowVisible(part))
                parts.push_back(part);
        for (HWND p : parts) {
            RECT r = {};
            GetWindowRect(p, &r);
            // Left, right and bottom are checked, with the bottom at least 2 px above the group's;
            // the top edge is not checked.
            if (r.left < group.left || r.right > group.right || r.bottom > group.bottom - 2) {
                reason = WindowClass(p) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
                         std::to_string(r.right) + "," + std::to_string(r.bottom) + " runs past its group, which ends at " +
                         std::to_string(group.right) + "," + std::to_string(group.bottom);
                return false;
            }
        }
        return true;
    }, {kMain});
}

// Minimises the main window by its caption button and restores it by its system menu (Alt+Space, 恢复).
std::vector<Step> MinimiseAndRestore(const std::string& tag)
{
    return {
        ClickOn(kMain, CaptionButton("最小化"), "minimise-" + tag),
        Verify("minimised-" + tag, [](Session& session, std::string& reason) {
            // Polls every 50 ms for up to 2 s until the window is minimised. The reason is set
            // only when it is not, and the result follows IsIconic.
            HWND window = session.handles[kMain];
            const DWORD end = GetTickCount() + 2000;
            while (!IsIconic(window) && static_cast<int>(end - GetTickCount()) > 0)
                Sleep(50);
            if (!IsIconic(window))
                reason = "the main window is not minimised";
            return IsIconic(window) != FALSE;
        }),
        Press(VK_SPACE, VK_MENU, "system-menu-" + tag),
        Press('R', 0, "restore-" + tag).Shows(kMain),
    };
}

// The buttons of the message box that is open stand in one line and as far apart as the system sets
// them (a third of a button's width), so that neither reads as pressed nor a click lands on the other.
Step BoxButtonsInLine(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box) {
            reason = "no message box";
            return false;
        }
        std::vector<RECT> buttons;
        // Every visible Button child of the box is collected; a box with one button or none
        // passes, as there is no pair to compare.
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r = {};
            if (WindowClass(child) == "Button" && IsWindowVisible(child) && GetWindowRect(child, &r))
                buttons.push_back(r);
        }
        // Sorting by left edge makes each neighbour pair run left to right, whatever order the
        // children come in.
        std::sort(buttons.begin(), buttons.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
        for (size_t i = 1; i < buttons.size(); ++i) {
            const RECT& left = buttons[i - 1];
            const RECT& right = buttons[i];
            const std::string pair = "buttons " + std::to_string(i) + " and " + std::to_string(i + 1);
            // Neighbours must share both top and bottom exactly; a button one pixel lower fails,
            // with that difference in the reason.
            if (left.top != right.top || left.bottom != right.bottom) {
                reason = pair + " stand " + std::to_string(right.top - left.top) + " px apart in height";
                return false;
            }
            // The gap must be at least a third of the right button's width, by integer division: a
            // 75 px button needs 25 px, and an 88 px one needs 29 px.
            if (right.left - left.right < (right.right - right.left) / 3) {
                reason = pair + " stand " + std::to_string(right.left - left.right) + " px apart";
                return false;
            }
        }
        return true;
    }).LeavesBox();
}

// The first screen row of a unit that shows ink (a pixel of contrast 2 or more to the unit's commonest
// colour); -1 when none does.
int FirstInkRow(HWND unit)
{
    RECT r = {};
    // A unit whose rectangle cannot be read or has no width gives -1 before any pixel is read.
    if (!GetWindowRect(unit, &r) || r.right <= r.left)
        return -1;
    const std::vector<COLORREF> pixels = ScreenPixels(r);
    const size_t width = static_cast<size_t>(r.right - r.left);
    // The background comes from ReadInkOf, and a pixel needs a contrast ratio of 2 against it to
    // count as ink.
    const COLORREF ground = ReadInkOf(pixels).background;
    // Pixels run row by row, so index i lies in row i / width, and the result is a screen y. With
    // a width of 50, the first ink at index 260 gives r.top + 5.
    for (size_t i = 0; i < pixels.size(); ++i)
        if (ContrastRatio(pixels[i], ground) >= 2)
            return static_cast<int>(r.top + static_cast<LONG>(i / width));
    return -1;
}

// A label's text stands in the line of the text beside it (their first rows of ink within 2 pixels).
Step InLineWith(const std::string& caption, const std::string& label, const std::string& beside,
                const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        HWND left = window ? FindByText(window, label) : nullptr;
        HWND right = window ? FindByText(window, beside) : nullptr;
        if (!left || !right) {
            reason = "no \"" + label + "\" or \"" + beside + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        // Both rows are screen y values, so labels under different parents still compare. Either
        // one at -1, or a difference beyond 2 px in either direction, fails.
        const int a = FirstInkRow(left), b = FirstInkRow(right);
        if (a < 0 || b < 0 || a - b > 2 || b - a > 2) {
            reason = "\"" + label + "\" shows from row " + std::to_string(a) + ", \"" + beside + "\" from row " +
                     std::to_string(b);
            return false;
        }
        return true;
    }, {caption});
}

// Chooses the row of a list on the poem page whose second column holds the text, as a person does
// who types its number (a list view finds a row by the start of its first column).
Step ChooseRowByText(int list, const std::string& text, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND rows = VisibleList(session, kMain, list);
        if (!rows) {
            reason = "no list " + std::to_string(list);
            return false;
        }
        // Every row is searched for the text in column 1, and the first match is used.
        const Rows all = ListViewRows(rows);
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].size() < 2 || all[i][1] != text)
                continue;
            RECT r = {};
            // Row 0's middle is clicked to give the list the focus before typing. When the match
            // is row 0, that click alone can satisfy the wait.
            if (!ListViewRowRect(rows, 0, r)) {
                reason = "the list shows no first row";
                return false;
            }
            ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            // The selection is polled every 50 ms for up to 2 s and must land on the matching
            // index.
            TypeAscii(all[i][0]);
            const DWORD end = GetTickCount() + 2000;
            while (SelectedListRow(rows) != static_cast<int>(i) && static_cast<int>(end - GetTickCount()) > 0)
                Sleep(50);
            if (SelectedListRow(rows) != static_cast<int>(i)) {
                reason = "typing " + all[i][0] + " did not choose \"" + text + "\"";
                return false;
            }
            return true;
        }
        reason = "no row \"" + text + "\"";
        return false;
    }, {kMain});
}

// The picker's check boxes (the poem's characters) that are shown: their windows, top to bottom.
std::vector<HWND> PickerBoxes(HWND window)
{
    // The picker is the parent of the control showing 全选; with no such control there is no group
    // and the list is empty.
    HWND group = FindByText(window, "全选") ? GetParent(FindByText(window, "全选")) : nullptr;
    std::vector<HWND> boxes;
    // Children come in the group's window order; only visible buttons whose style type bits equal
    // BS_AUTOCHECKBOX are kept.
    for (HWND child = group ? GetWindow(group, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
        if (WindowClass(child) == "Button" && (GetWindowLongPtrA(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX &&
            IsWindowVisible(child))
            boxes.push_back(child);
    return boxes;
}

// Every box of the picker that shows lies inside the picker's group, and a box out of view (zero in
// size) means the picker shows a scroll bar.
Step PickerBoxesInsideTheGroup(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND all = window ? FindByText(window, "全选") : nullptr;
        RECT group = {};
        if (!all || !GetWindowRect(GetParent(all), &group)) {
            reason = "no picker";
            return false;
        }
        const std::vector<HWND> boxes = PickerBoxes(window);
        // Fewer than 60 boxes fails, so the step passes only for a picker holding at least 60
        // characters.
        if (boxes.size() < 60) {
            reason = "the picker shows " + std::to_string(boxes.size()) + " boxes";
            return false;
        }
        int outOfView = 0;
        for (HWND box : boxes) {
            RECT r = {};
            GetWindowRect(box, &r);
            // A box scrolled out of view has an empty rectangle; it is counted instead of being
            // checked against the group.
            if (IsRectEmpty(&r)) {
                ++outOfView;
                continue;
            }
            // A shown box must lie within the group on all four sides, with its bottom at least 4
            // px above the group's bottom.
            if (r.left < group.left || r.right > group.right || r.top < group.top || r.bottom > group.bottom - 4) {
                reason = "the box \"" + WindowText(box) + "\" at " + std::to_string(r.left) + "," + std::to_string(r.top) +
                         " runs past the picker, which ends at " + std::to_string(group.bottom);
                return false;
            }
        }
        // Hidden boxes are accepted only when the picker's group has a BnDrawPanel child, which
        // the step counts as the picker's scroll bar.
        if (outOfView > 0 && !FindByClass(GetParent(all), "BnDrawPanel", 0)) {
            reason = std::to_string(outOfView) + " boxes are out of view and the picker has no scroll bar";
            return false;
        }
        return true;
    }, {kMain});
}

HWND FocusIn(HWND window)
{
    // cbSize must be set before GetGUIThreadInfo, which reads the focus of the window's GUI thread
    // even in another process; a failed call gives null.
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// The poem's last character shows in the picker, and a click ticks it.
Step LastCharacterTicks(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        const std::vector<HWND> boxes = window ? PickerBoxes(window) : std::vector<HWND>{};
        RECT r = {};
        // The last box must exist and have a non-empty rectangle, so a last character scrolled out
        // of view fails before any click.
        if (boxes.empty() || !GetWindowRect(boxes.back(), &r) || IsRectEmpty(&r)) {
            reason = "the poem's last character \"" + (boxes.empty() ? std::string() : WindowText(boxes.back())) +
                     "\" does not show";
            return false;
        }
        // The click lands 6 px in from the box's left edge at mid height, then the check state is
        // polled every 50 ms for up to 1 s.
        ClickAt(POINT{r.left + 6, (r.top + r.bottom) / 2});
        const DWORD end = GetTickCount() + 1000;
        while (SendMessageA(boxes.back(), BM_GETCHECK, 0, 0) != BST_CHECKED && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        if (SendMessageA(boxes.back(), BM_GETCHECK, 0, 0) != BST_CHECKED) {
            reason = "a click on \"" + WindowText(boxes.back()) + "\" does not tick it";
            return false;
        }
        return true;
    }, {kMain});
}

// Tab from the lowest box in view goes to the next character, whose line comes into view.
Step TabBringsTheNextLineIntoView(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        const std::vector<HWND> boxes = window ? PickerBoxes(window) : std::vector<HWND>{};
        // lowest ends at the last box in window order with a non-empty rectangle. It stays
        // boxes.size() when none shows, which fails the check below, as does a lowest box that is
        // the last one.
        size_t lowest = boxes.size();
        for (size_t i = 0; i < boxes.size(); ++i) {
            RECT r = {};
            GetWindowRect(boxes[i], &r);
            if (!IsRectEmpty(&r))
                lowest = i;
        }
        if (lowest + 1 >= boxes.size()) {
            reason = "no box below the view";
            return false;
        }
        RECT r = {};
        GetWindowRect(boxes[lowest], &r);
        // The click gives the lowest box the focus; on an auto check box it also flips that box's
        // tick, which this step does not inspect.
        ClickAt(POINT{r.left + 6, (r.top + r.bottom) / 2});
        PressKey(VK_TAB);
        const DWORD end = GetTickCount() + 1000;
        RECT next = {};
        // Waits up to 1 s for the focus to reach the next box and for that box to have a non-empty
        // rectangle. By short-circuit, `next` is read only once the focus has arrived.
        while ((FocusIn(window) != boxes[lowest + 1] || !GetWindowRect(boxes[lowest + 1], &next) || IsRectEmpty(&next)) &&
               static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        if (FocusIn(window) != boxes[lowest + 1] || IsRectEmpty(&next)) {
            // The reason adds "with the focus" when the focus moved but the box stayed hidden,
            // telling the two failures apart.
            reason = "Tab from \"" + WindowText(boxes[lowest]) + "\" leaves \"" + WindowText(boxes[lowest + 1]) +
                     "\" out of view" + (FocusIn(window) == boxes[lowest + 1] ? " with the focus" : "");
            return false;
        }
        return true;
    }, {kMain});
}

// A box shows its frame: the pixels of its left and top edges stand apart from those just outside them
// (a contrast of 1.3, what a soft line has on a dark grey).
Step FrameShows(const std::string& caption, const Target& box, const std::string& what, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT at = {};
        HWND unit = nullptr;
        // Resolve turns the target into a unit window and a point, or fills in the reason and
        // fails.
        if (!session.Resolve(caption, box, at, unit, reason))
            return false;
        WaitForPaints({session.WaitForWindow(caption)}, 1000);
        RECT r = {};
        GetWindowRect(unit, &r);
        const LONG middleY = (r.top + r.bottom) / 2, middleX = (r.left + r.right) / 2;
        // Each pair takes the pixel at the middle of the left or top edge and the pixel 2 px
        // outside it; both pairs must reach 1.3.
        const std::pair<POINT, POINT> edges[] = {{{r.left, middleY}, {r.left - 2, middleY}},
                                                 {{middleX, r.top}, {middleX, r.top - 2}}};
        for (const auto& [edge, outside] : edges) {
            const double contrast = ContrastRatio(ScreenPixel(edge), ScreenPixel(outside));
            if (contrast < 1.3) {
                // to_string gives six decimals, and its first four characters keep a reading such
                // as 1.18.
                reason = what + "'s frame shows " + HexColour(ScreenPixel(edge)) + " beside " +
                         HexColour(ScreenPixel(outside)) + " (" + std::to_string(contrast).substr(0, 4) + ")";
                return false;
            }
        }
        return true;
    }, {caption});
}

// The down arrows of the window's drop-down lists stand out from their buttons as text does.
Step ListArrowsStandOut(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window) {
            reason = "no window \"" + caption + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        int checked = 0;
        // CBS_DROPDOWN's bit is set in both the CBS_DROPDOWN and CBS_DROPDOWNLIST styles, so both
        // kinds are measured, while CBS_SIMPLE boxes are skipped.
        for (HWND combo : VisibleDescendants(window)) {
            // The button lies at the box's right end, as wide as a scroll bar.
            if (WindowClass(combo) != "ComboBox" || !(GetWindowLongPtrA(combo, GWL_STYLE) & CBS_DROPDOWN))
                continue;
            RECT button = {};
            GetWindowRect(combo, &button);
            // The measured area is the box's rightmost SM_CXVSCROLL pixels, shrunk by 3 px on
            // every side to leave the button's edges out.
            button.left = button.right - GetSystemMetrics(SM_CXVSCROLL);
            InflateRect(&button, -3, -3);
            const InkReading reading = ReadInk(button);
            if (reading.contrast < kReadableContrast) {
                reason = "the arrow of the list showing \"" + WindowText(combo) + "\" shows " + DescribeInk(reading);
                return false;
            }
            ++checked;
        }
        // A window with no drop-down list fails, so the step cannot pass on nothing.
        if (checked == 0)
            reason = "no drop-down list in \"" + caption + "\"";
        return checked > 0;
    }, {caption});
}

// Text whose colour had to move to stand out stands clear of the edge of readable, not just at 4.5:
// the units of a class (or with one of the texts) in the window, read off the screen.
Step ClearOfTheEdge(const std::string& caption, const std::string& className, const std::vector<std::string>& texts,
                    const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window) {
            reason = "no window \"" + caption + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        int checked = 0;
        for (HWND unit : VisibleDescendants(window)) {
            // With an empty className, units are picked by their text alone; with a class given,
            // the texts are ignored and every visible unit of that class is read.
            const bool named = std::find(texts.begin(), texts.end(), WindowText(unit)) != texts.end();
            if (!(className.empty() ? named : WindowClass(unit) == className))
                continue;
            RECT r = {};
            GetWindowRect(unit, &r);
            const InkReading reading = ReadInk(r);
            // Each unit's whole window rectangle is read, and the first unit below 4.75 ends the
            // step.
            if (reading.contrast < 4.75) {
                reason = "\"" + WindowText(unit) + "\" shows " + DescribeInk(reading);
                return false;
            }
            ++checked;
        }
        if (checked == 0)
            reason = "nothing to read in \"" + caption + "\"";
        return checked > 0;
    }, {caption});
}

// The mean colour of the 6 x 6 pixels where a radio button's indicator shows its dot when chosen.
COLORREF IndicatorMiddle(HWND radio)
{
    RECT r = {};
    GetWindowRect(radio, &r);
    // The square takes a 12 px indicator centred vertically and starts 5 px in from the left. A
    // radio from y 100 to 120 gives (20 - 12) / 2 + 3 = 7, so the square covers rows 107 to 112
    // and columns left + 5 to left + 10.
    const LONG x = r.left + 5, y = r.top + (r.bottom - r.top - 12) / 2 + 3;
    const std::vector<COLORREF> pixels = ScreenPixels(RECT{x, y, x + 6, y + 6});
    int red = 0, green = 0, blue = 0;
    for (COLORREF c : pixels) {
        red += GetRValue(c);
        green += GetGValue(c);
        blue += GetBValue(c);
    }
    // An empty reading divides by 1 and gives black, not a division by zero.
    const int n = pixels.empty() ? 1 : static_cast<int>(pixels.size());
    return RGB(red / n, green / n, blue / n);
}

// In every group of radio buttons of the window the chosen one can be told from the others: the
// middle of its indicator (the dot) stands apart from theirs by a contrast of 1.5 on average.
Step ChosenRadioStandsOut(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window) {
            reason = "no window \"" + caption + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        std::vector<HWND> chosen, others;
        // Only enabled auto radio buttons are sorted, into chosen and unchosen by their check
        // state.
        for (HWND unit : VisibleDescendants(window))
            if (WindowClass(unit) == "Button" && (GetWindowLongPtrA(unit, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                IsWindowEnabled(unit))
                (SendMessageA(unit, BM_GETCHECK, 0, 0) == BST_CHECKED ? chosen : others).push_back(unit);
        // At least one chosen and one unchosen radio must exist somewhere in the window.
        if (chosen.empty() || others.empty()) {
            reason = "no chosen radio beside another in \"" + caption + "\"";
            return false;
        }
        // Radios are compared only with others that share their parent window, and each chosen one
        // must reach 1.5 against every unchosen sibling. Radios that never share a parent are not
        // compared.
        for (HWND radio : chosen)
            for (HWND other : others)
                if (GetParent(radio) == GetParent(other)) {
                    const COLORREF a = IndicatorMiddle(radio), b = IndicatorMiddle(other);
                    if (ContrastRatio(a, b) < 1.5) {
                        reason = "the chosen \"" + WindowText(radio) + "\" shows " + HexColour(a) + ", \"" +
                                 WindowText(other) + "\" " + HexColour(b);
                        return false;
                    }
                }
        return true;
    }, {caption});
}

// The text boxes of the window (its Edits) show a calm ground: no pixel much lighter than the middle
// colour of its row, as a picture's glint would be (their text is dark on these skins).
Step TextBoxesCalm(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window) {
            reason = "no window \"" + caption + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        int checked = 0;
        for (HWND box : VisibleDescendants(window)) {
            if (WindowClass(box) != "Edit")
                continue;
            RECT r = {};
            // The client area is mapped to screen coordinates and shrunk by 3 px, which keeps the
            // box's border out of the reading.
            GetClientRect(box, &r);
            MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&r), 2);
            InflateRect(&r, -3, -3);
            const std::vector<COLORREF> pixels = ScreenPixels(r);
            const size_t width = static_cast<size_t>(std::max<LONG>(r.right - r.left, 0));
            // Lightness is the plain sum of the three channels, from 0 to 765.
            const auto lightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
            for (size_t y = 0; width > 0 && y < pixels.size() / width; ++y) {
                std::vector<int> row;
                for (size_t x = 0; x < width; ++x)
                    row.push_back(lightness(pixels[y * width + x]));
                std::vector<int> sorted = row;
                // nth_element places the row's median lightness at width / 2 without sorting the
                // whole row.
                std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(width / 2), sorted.end());
                const int middle = sorted[width / 2];
                for (size_t x = 0; x < width; ++x)
                    if (row[x] > middle + 120) {
                        reason = "the box at " + std::to_string(r.left) + "," + std::to_string(r.top) + " shows a speck " +
                                 HexColour(pixels[y * width + x]) + " at " + std::to_string(r.left + static_cast<LONG>(x)) +
                                 "," + std::to_string(r.top + static_cast<LONG>(y));
                        return false;
                    }
            }
            // A box of zero width skips the row scan but still counts as checked.
            ++checked;
        }
        if (checked == 0)
            reason = "no text box in \"" + caption + "\"";
        return checked > 0;
    }, {caption});
}

// The commonest colour of a window's client area on the screen.
COLORREF CommonestColour(HWND unit)
{
    RECT r = {};
    GetClientRect(unit, &r);
    MapWindowPoints(unit, nullptr, reinterpret_cast<POINT*>(&r), 2);
    // The 2 px inset leaves the edge lines out before the commonest colour is taken.
    InflateRect(&r, -2, -2);
    return ReadInkOf(ScreenPixels(r)).background;
}

// The birth chart's 五行分析 list lies on the window's ground as the box beside it does, not white.
Step ElementListOnTheGround(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow("生辰八字");
        // The first ListBox and the first Edit of the chart window are taken as the list and the
        // box beside it.
        HWND list = window ? FindByClass(window, "ListBox", 0) : nullptr;
        HWND box = window ? FindByClass(window, "Edit", 0) : nullptr;
        if (!list || !box) {
            reason = "no 五行分析 list and box";
            return false;
        }
        WaitForPaints({window}, 1000);
        const COLORREF a = CommonestColour(list), b = CommonestColour(box);
        // The two commonest colours must stay below a contrast of 1.5 to each other.
        if (ContrastRatio(a, b) >= 1.5) {
            reason = "the list shows " + HexColour(a) + ", the box beside it " + HexColour(b);
            return false;
        }
        return true;
    }, {"生辰八字"});
}

// The scoring window opens clear of the navigation bar.
Step ScoringWindowClearOfTheBar(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND scoring = session.WaitForWindow(kScoring);
        HWND main = session.WaitForWindow(kMain);
        RECT item = {}, bar = {}, self = {}, common = {};
        // The navigation bar is the control that answers for the drawn item 宝宝取名, and its whole
        // window rectangle is the area the scoring window must avoid.
        HWND nav = main ? FindDrawnItem(main, "宝宝取名", item) : nullptr;
        if (!scoring || !nav || !GetWindowRect(nav, &bar) || !GetWindowRect(scoring, &self)) {
            reason = "no scoring window or navigation bar";
            return false;
        }
        // IntersectRect treats right and bottom edges as outside, so a scoring window whose top
        // equals the bar's bottom does not overlap and passes.
        if (IntersectRect(&common, &bar, &self)) {
            reason = "the scoring window at " + std::to_string(self.left) + "," + std::to_string(self.top) +
                     " lies over the navigation bar, which ends at " + std::to_string(bar.bottom);
            return false;
        }
        return true;
    }, {kMain, kScoring});
}

// The month the calendar's 公历 page shows (MCM_GETCURSEL); 0 when it cannot be read.
int ShownSolarMonth(HWND calendar)
{
    // MCM_GETCURSEL writes a SYSTEMTIME through its pointer inside the calendar's process. The
    // step therefore passes block.At(0) from a block made for that window and reads the result
    // back. A failed block, message or read gives 0.
    RemoteBlock block(calendar, sizeof(SYSTEMTIME));
    SYSTEMTIME shown = {};
    if (!block.Valid() || !SendMessageA(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(block.At(0))) ||
        !block.Read(0, &shown, sizeof shown))
        return 0;
    return shown.wMonth;
}

// Indexed by month minus one: month 3 reads kMonthNames[2].
const char* const kMonthNames[] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};

// The 公历 page's month list shows the month its calendar shows.
Step MonthListShowsTheMonth(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kCalendar);
        HWND calendar = window ? FindByClass(window, "SysMonthCal32", 0) : nullptr;
        // The month list is the first control found showing a month name, tried from 一月 to 十二月.
        HWND list = window ? FindByText(window, kMonthNames[0]) : nullptr;
        for (const char* month : kMonthNames)
            if (!list && window)
                list = FindByText(window, month);
        const int shown = calendar ? ShownSolarMonth(calendar) : 0;
        // A month outside 1 to 12 also fails, which keeps the index used below in range.
        if (!list || shown < 1 || shown > 12) {
            reason = "no month list beside a month calendar";
            return false;
        }
        if (WindowText(list) != kMonthNames[shown - 1]) {
            reason = "the month list shows " + WindowText(list) + " while the calendar shows " + kMonthNames[shown - 1];
            return false;
        }
        return true;
    }, {kCalendar});
}

// The light cards of the window (of these classes) show a frame: their outermost pixels stand apart
// from the card's own colour just inside.
Step CardsFramed(const std::string& caption, const std::vector<std::string>& classes, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window) {
            reason = "no window \"" + caption + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        int checked = 0;
        for (HWND card : VisibleDescendants(window)) {
            if (std::find(classes.begin(), classes.end(), WindowClass(card)) == classes.end())
                continue;
            RECT r = {};
            GetWindowRect(card, &r);
            const LONG y = (r.top + r.bottom) / 2, x = (r.left + r.right) / 2;
            // Three sides are probed at their middles: each outermost pixel of the left, right and
            // bottom edges is paired with the pixel 3 px inside it. The top edge is not probed,
            // and every pair must reach 1.3.
            const std::pair<POINT, POINT> sides[] = {{{r.left, y}, {r.left + 3, y}}, {{r.right - 1, y}, {r.right - 4, y}},
                                                     {{x, r.bottom - 1}, {x, r.bottom - 4}}};
            for (const auto& [edge, inside] : sides) {
                const double contrast = ContrastRatio(ScreenPixel(edge), ScreenPixel(inside));
                if (contrast < 1.3) {
                    reason = WindowClass(card) + " shows no frame: " + HexColour(ScreenPixel(edge)) + " at its edge, " +
                             HexColour(ScreenPixel(inside)) + " inside";
                    return false;
                }
            }
            ++checked;
        }
        if (checked == 0)
            reason = "no card in \"" + caption + "\"";
        return checked > 0;
    }, {caption});
}

// The progress bars of the window stand as no light bars on the page: the middle of an idle bar is no
// lighter than the page just above it.
Step IdleBarsNoLightBars(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window) {
            reason = "no window \"" + caption + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        int checked = 0;
        for (HWND bar : VisibleDescendants(window)) {
            if (WindowClass(bar) != "msctls_progress32")
                continue;
            RECT r = {};
            GetWindowRect(bar, &r);
            const LONG y = (r.top + r.bottom) / 2;
            // Both readings are one pixel high and inset 6 px from the bar's ends: the face
            // through the bar's middle row, and the page 3 px above the bar's top.
            const COLORREF face = ReadInkOf(ScreenPixels(RECT{r.left + 6, y, r.right - 6, y + 1})).background;
            const COLORREF page = ReadInkOf(ScreenPixels(RECT{r.left + 6, r.top - 3, r.right - 6, r.top - 2})).background;
            // A bar fails only when its face is lighter than the page and the difference reaches
            // 1.3; a darker bar always passes.
            if (Luminance(face) > Luminance(page) && ContrastRatio(face, page) >= 1.3) {
                reason = "an idle bar shows " + HexColour(face) + " on the page's " + HexColour(page);
                return false;
            }
            ++checked;
        }
        if (checked == 0)
            reason = "no progress bar in \"" + caption + "\"";
        return checked > 0;
    }, {caption});
}

// 确定 on the skin settings' colour page repaints the main window behind it: within 1.5 s the side list
// and the feature page of 趣味工具 show the new, light colour while the skin settings stay open.
Step ApplyRepaintsTheFunTools(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND skins = session.WaitForWindow("更换皮肤");
        HWND main = session.WaitForWindow(kMain);
        HWND ok = skins ? FindByText(skins, "确定") : nullptr;
        HWND pages = main ? FeatureTabs(main) : nullptr;
        RECT button = {}, page = {}, settings = {};
        if (!ok || !pages || !GetWindowRect(ok, &button) || !GetWindowRect(pages, &page) ||
            !GetWindowRect(skins, &settings)) {
            reason = "no 确定 or no feature pages";
            return false;
        }
        // Points of the side list and of the feature page that the skin settings leave in view.
        std::vector<POINT> probes = {{page.left - 100, page.bottom - 30}, {page.right - 60, page.bottom - 30}};
        // One probe lies 100 px left of the feature page and one 60 px inside its right edge, both
        // 30 px above its bottom. If the skin settings cover either probe, the step fails before
        // clicking.
        for (const POINT& p : probes)
            if (PtInRect(&settings, p)) {
                reason = "the skin settings cover the fun tools";
                return false;
            }
        ClickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        // One 1.5 s budget, counted from the click, is shared by both probes; unsigned subtraction
        // of tick counts stays right across a wrap.
        const DWORD start = GetTickCount();
        for (const POINT& p : probes) {
            COLORREF c = ScreenPixel(p);
            // Each probe is sampled again every 20 ms until its luminance reaches 0.5.
            while (Luminance(c) < 0.5 && GetTickCount() - start < 1500) {
                Sleep(20);
                c = ScreenPixel(p);
            }
            if (Luminance(c) < 0.5) {
                reason = "the fun tools still show " + HexColour(c) + " at " + std::to_string(p.x) + "," +
                         std::to_string(p.y) + " 1.5 s after 确定";
                return false;
            }
        }
        return true;
    }, {kMain, "更换皮肤"});
}

// Moves each step onto the end of steps, keeping their order.
void Append(std::vector<Step>& steps, std::vector<Step> more)
{
    for (Step& step : more)
        steps.push_back(std::move(step));
}

}  // namespace

// Each journey lays out the surname setting and starts the program afresh, and each ends by
// closing the main window and expecting the process to end.
std::vector<Journey> LookJourneys()
{
    std::vector<Step> steps = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        Verify("collect-three-names", [](Session& session, std::string& reason) {
            HWND box = CollectedNamesBox(session);
            RECT r = {};
            if (!box || !GetWindowRect(box, &r)) {
                reason = "no box in 自选列表";
                return false;
            }
            ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            // Three names, the last with no line break, are pasted into the box once the click has
            // focused it.
            return PasteText("王思远【 98分】\r\n王子涵【 96分】\r\n王嘉懿【 95分】");
        }, {kMain}),
        CollectedNamesBarFollowsLines("three-names-no-bar"),
    };
    // After a minimise and restore, the box is checked again. The calendar is then opened and
    // closed from the fun tools page before the header strip is judged.
    Append(steps, MinimiseAndRestore("names"));
    Append(steps, {
        CollectedNamesBarFollowsLines("three-names-no-bar-restored"),
        CollectedNamesBoxInsideItsGroup("box-inside-group-restored"),
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
        CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
        FeatureHeadersFillTheStrip("headers-fill-strip"),
    });
    // A second minimise and restore, this time on the fun tools page, must leave the header strip
    // as full as before.
    Append(steps, MinimiseAndRestore("fun-tools"));
    Append(steps, {
        FeatureHeadersFillTheStrip("headers-fill-strip-restored"),
        ClickOn(kMain, TabHeader("宝宝取名"), "names-page"),
        CollectedNamesBarFollowsLines("three-names-no-bar-at-last"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    std::vector<Journey> journeys = {{"minimise-keeps-layout", steps}};
    std::vector<Step> ask = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        ClickOn(kMain, NavItem("组合模式"), "open-combinations"),
        TypeInto(kMain, UnitBelow("请输入备选汉字*"), "浩,然", "type-pool"),
        ClickOn(kMain, UnitWithText("生成"), "generate-combinations"),
        Verify("combinations", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 2, 10000, reason);
        }, {kMain}),
    };
    // Adds two rows of the generated list, tagged 1 and 2 by the negated row number; each add
    // leaves the success box open for AnswerBox.
    for (int row : {-1, -2}) {
        const std::string tag = std::to_string(-row);
        ask.push_back(RightClickOn(kMain, ListRow(0, row), "right-click-add-" + tag));
        ask.push_back(ChooseMenuItem(3, "menu-add-" + tag).LeavesBox());
        ask.push_back(AnswerBox("增加成功", "added-" + tag));
    }
    // The menu-delete-all step leaves its question box open. BoxButtonsInLine also leaves it, so
    // AnswerBox can answer it afterwards.
    Append(ask, {
        ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
        RightClickOn(kMain, ListRow(0, -1), "right-click-delete-all"),
        ChooseMenuItem(3, "menu-delete-all").LeavesBox(),
        BoxButtonsInLine("yes-and-no-in-line"),
        AnswerBox("确定删除全部自选名字吗", "answer-yes"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"question-buttons-in-line", ask});
    // Picks a long poem by dynasty, poet and title. The picker is checked on opening, after Tab,
    // and after the down arrow is held for 1500, then the last character is ticked.
    journeys.push_back({"long-poem-picker",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, NavItem("诗词模式"), "poems"),
                            ClickOn(kMain, UnitWithText("7.宋"), "song"),
                            ChooseRowByText(0, "苏轼", "poet"),
                            ChooseRowByText(1, "满庭芳", "title"),
                            PickerBoxesInsideTheGroup("boxes-inside-picker"),
                            TabBringsTheNextLineIntoView("tab-to-next-line"),
                            PickerBoxesInsideTheGroup("boxes-inside-picker-after-tab"),
                            HoldOn(kMain, DrawnItem("下箭头"), 1500, "hold-down-arrow"),
                            PickerBoxesInsideTheGroup("boxes-inside-picker-at-the-end"),
                            LastCharacterTicks("last-character-ticks"),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    std::vector<Step> black = {LayOut({SurnameSettings("王")}), Launch()};
    Append(black, ApplyColourSkinSteps(1, 0, 0, "black"));
    // Under this skin, the frames of the surname and 限定字 boxes and the drop-down arrows are judged
    // on the first page, then the pool box after 组合模式 is opened.
    Append(black, {
        FrameShows(kMain, UnitRightOf("姓氏："), "the surname box", "surname-frame-shows"),
        FrameShows(kMain, UnitRightOf("个字："), "the 限定字 box", "fixed-character-frame-shows"),
        ListArrowsStandOut(kMain, "date-arrows-stand-out"),
        ClickOn(kMain, NavItem("组合模式"), "combinations"),
        FrameShows(kMain, UnitBelow("请输入备选汉字*"), "the pool box", "pool-frame-shows"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"black-skin-frames", black});
    std::vector<Step> grey = {LayOut({SurnameSettings("王")}), Launch()};
    Append(grey, ApplyColourSkinSteps(9, 8, 8, "grey"));
    // The dynasty labels are picked by their text, then the hyperlink controls of the fun tools
    // page and of the about window are read; each must reach 4.75.
    Append(grey, {
        ClickOn(kMain, NavItem("诗词模式"), "poems"),
        ClearOfTheEdge(kMain, "", {"1.先秦", "2.汉", "3.魏晋", "4.南北朝", "5.随", "6.唐", "7.宋", "8.元", "9.辽", "10.金",
                                   "11.明", "12.清", "13.现当代", "14.不详"},
                       "dynasty-labels-clear"),
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClearOfTheEdge(kMain, "BnHyperlink", {}, "links-clear"),
        ClickOn(kMain, UnitWithText("使用帮助"), "open-help"),
        ChooseMenuItem(1, "menu-about").Shows(kAbout).Hides(kMain),
        ClearOfTheEdge(kAbout, "BnHyperlink", {}, "about-links-clear"),
        CloseWindow(kAbout, CloseWay::CloseButton, "close-about").Shows(kMain),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"grey-skin-texts-clear", grey});
    std::vector<Step> ink = {LayOut({SurnameSettings("王")}), Launch()};
    Append(ink, ApplyPictureSkinSteps(0, 4, "ink"));
    // Radios are judged on the first page, on the nickname page after AA型 is chosen, and in the
    // calendar.
    Append(ink, {
        ChosenRadioStandsOut(kMain, "sex-radio-stands-out"),
        ClickOn(kMain, NavItem("取小名"), "nicknames"),
        ClickOn(kMain, UnitWithText("AA型"), "choose-aa"),
        ChosenRadioStandsOut(kMain, "nickname-radio-stands-out"),
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
        ChosenRadioStandsOut(kCalendar, "calendar-view-radio-stands-out"),
        CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"ink-skin-chosen-radios", ink});
    std::vector<Step> twilight = {LayOut({SurnameSettings("王")}), Launch()};
    // The twilight picture (暮色), whose sky has bright glints.
    Append(twilight, ApplyPictureSkinSteps(1, 4, "twilight"));
    // The text boxes of the scoring window and of the birth chart are checked for bright specks
    // under this picture skin.
    Append(twilight, {
        ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
        WaitFor(kScoring),
        TextBoxesCalm(kScoring, "scoring-box-calm"),
        CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring"),
        ClickOn(kMain, NavItem("生辰八字"), "open-chart").Shows("生辰八字"),
        TextBoxesCalm("生辰八字", "chart-boxes-calm"),
        CloseWindow("生辰八字", CloseWay::CloseButton, "close-chart"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"twilight-skin-calm-boxes", twilight});
    std::vector<Step> dark = {LayOut({SurnameSettings("王")}), Launch()};
    Append(dark, ApplyColourSkinSteps(1, 4, 0, "dark"));
    // The scoring window must open clear of the navigation bar, then the chart's element list is
    // compared with the box beside it.
    Append(dark, {
        ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
        WaitFor(kScoring),
        ScoringWindowClearOfTheBar("scoring-clear-of-the-bar"),
        CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring"),
        ClickOn(kMain, NavItem("生辰八字"), "open-chart").Shows("生辰八字"),
        ElementListOnTheGround("element-list-on-the-ground"),
        CloseWindow("生辰八字", CloseWay::CloseButton, "close-chart"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"dark-skin-windows", dark});
    std::vector<Step> calendar = {LayOut({SurnameSettings("王")}), Launch()};
    // Uses the same skin parameters as dark-skin-windows, this time for the calendar's pages.
    Append(calendar, ApplyColourSkinSteps(1, 4, 0, "dark"));
    Append(calendar, {
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
        CardsFramed(kCalendar, {"BnLunarCalendar"}, "lunar-month-framed"),
        ClickOn(kCalendar, TabHeader("公历"), "solar-page"),
        CardsFramed(kCalendar, {"SysMonthCal32"}, "solar-month-framed"),
        MonthListShowsTheMonth("month-list-shows-the-month"),
        ChooseComboItem(kCalendar, NthOfClass("ComboBox", 0), 2, "choose-march"),
        MonthListShowsTheMonth("month-list-chose-the-month"),
        Verify("march-shown", [](Session& session, std::string& reason) {
            HWND window = session.WaitForWindow(kCalendar);
            HWND month = window ? FindByClass(window, "SysMonthCal32", 0) : nullptr;
            // After the choose-march step, the month calendar must read month 3; a missing
            // calendar is reported as month 0.
            if (!month || ShownSolarMonth(month) != 3) {
                reason = "choosing 三月 shows month " + std::to_string(month ? ShownSolarMonth(month) : 0);
                return false;
            }
            return true;
        }, {kCalendar}),
        ClickOn(kCalendar, UnitWithText("公历说明"), "solar-essay"),
        Verify("essay-alone", [](Session& session, std::string& reason) {
            HWND window = session.WaitForWindow(kCalendar);
            HWND month = window ? FindByClass(window, "SysMonthCal32", 0) : nullptr;
            // After 公历说明 the month calendar must be hidden; a missing calendar also passes.
            if (month && IsWindowVisible(month)) {
                reason = "the month calendar shows under the essay";
                return false;
            }
            return true;
        }, {kCalendar}),
        ClickOn(kCalendar, UnitWithText("今天"), "solar-today"),
        MonthListShowsTheMonth("month-list-back-to-today"),
        ClickOn(kCalendar, TabHeader("时间"), "time-page"),
        CardsFramed(kCalendar, {"BnDrawPanel"}, "clock-face-framed"),
        ClickOn(kCalendar, TabHeader("事务"), "tasks-page"),
        IdleBarsNoLightBars(kCalendar, "idle-bars-no-light-bars"),
        CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"dark-skin-calendar", calendar});
    std::vector<Step> skinChange = {LayOut({SurnameSettings("王")}), Launch()};
    Append(skinChange, ApplyColourSkinSteps(1, 0, 0, "black"));
    // Starts from this skin, opens the skin settings over the fun tools and picks the cells named
    // white, so the repaint shows as a change to a light colour.
    Append(skinChange, {
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, CaptionButton("换皮肤"), "open-skins").Shows("更换皮肤"),
        ClickOn("更换皮肤", DrawnItem("颜色换肤"), "colour-tab"),
        ClickOn("更换皮肤", GridCell("Static", SIZE{16, 15}, 15, 0), "swatch-white"),
        ClickOn("更换皮肤", GridCell("Static", SIZE{16, 16}, 15, 15), "cell-white"),
        ApplyRepaintsTheFunTools("apply-repaints-fun-tools"),
        CloseWindow("更换皮肤", CloseWay::CloseButton, "close-skins"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"skin-change-repaints-fun-tools", skinChange});
    // The about window's two labels must start their ink within 2 px of the rows of the texts
    // beside them.
    journeys.push_back({"about-labels-in-line",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, UnitWithText("使用帮助"), "open-help"),
                            ChooseMenuItem(1, "menu-about").Shows(kAbout).Hides(kMain),
                            InLineWith(kAbout, "官方主页：", "http://www.example.org/babyname/", "home-label-in-line"),
                            InLineWith(kAbout, "下载地址：", "http://www.example.org/babyname/download.htm",
                                       "download-label-in-line"),
                            CloseWindow(kAbout, CloseWay::CloseButton, "close-about").Shows(kMain),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

}  // namespace journey
