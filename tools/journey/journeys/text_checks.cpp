/*
 * Checks what the skinned program draws by reading screen pixels, not window state. Most checks
 * wait for their window to paint, pick a rectangle where text or a bar is drawn using fixed pixel
 * offsets from a control's screen rectangle, and pass that rectangle to ReadInk. Readable passes
 * when the measured contrast reaches kReadableContrast; otherwise it writes DescribeInk's account
 * of the reading into the reason. Other checks compare background colours: a list's scroll track
 * against system colours, and two lists against each other. The last check places the program's
 * open popup menu against its label and the monitor.
 */
#include "tools/journey/journeys/text_checks.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/screen_ink.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

constexpr char kHelpLabel[] = "使用帮助";
constexpr char kInputGroupCaption[] = "请设置宝宝相关信息：";
// NavLabelsReadable requires every one of these captions to be found as a drawn item; the first
// missing one fails the step.
const char* const kNavCaptions[] = {"宝宝取名", "姓名评测", "自选列表", "组合模式", "诗词模式", "取英文名", "取小名", "生辰八字"};

// False, with the reason, when the area's text does not stand out.
bool Readable(const RECT& area, const std::string& what, std::string& reason)
{
    const InkReading reading = ReadInk(area);
    if (reading.contrast >= kReadableContrast)
        return true;
    reason = what + " shows " + DescribeInk(reading);
    return false;
}

// A negative inflate shrinks every side; {0,0,100,30} inset by 3,3 becomes {3,3,97,27}.
RECT Inset(RECT r, int dx, int dy)
{
    InflateRect(&r, -dx, -dy);
    return r;
}

bool IsButtonOfKind(HWND unit, LONG_PTR kinds)
{
    // BS_TYPEMASK keeps only the button-type bits, and the check is equality, so BS_CHECKBOX and
    // BS_AUTOCHECKBOX are distinct kinds and each is tested separately.
    return WindowClass(unit) == "Button" && ((GetWindowLongPtrA(unit, GWL_STYLE) & BS_TYPEMASK) == kinds);
}

// Where a unit of the input group shows its text: a label or a check box over its whole place, a box
// inside its frame, a drop-down box's face left of its arrow button.
bool TextAreaOf(HWND unit, RECT& area)
{
    RECT r = {};
    GetWindowRect(unit, &r);
    const std::string kind = WindowClass(unit);
    if (kind == "Static") {
        area = r;
        return true;
    }
    if (kind == "Button") {
        // Group boxes give no area, and InputTextReadable then skips them.
        if (IsButtonOfKind(unit, BS_GROUPBOX))
            return false;
        // Check boxes, radio boxes and three-state boxes count as indicators; any other button
        // kind that is not a group box is treated as a push button.
        const bool indicator = IsButtonOfKind(unit, BS_CHECKBOX) || IsButtonOfKind(unit, BS_AUTOCHECKBOX) ||
                               IsButtonOfKind(unit, BS_RADIOBUTTON) || IsButtonOfKind(unit, BS_AUTORADIOBUTTON) ||
                               IsButtonOfKind(unit, BS_3STATE) || IsButtonOfKind(unit, BS_AUTO3STATE);
        // The caption right of a check or radio box; a push button's face inside its frame.
        area = indicator ? RECT{r.left + 18, r.top, r.right, r.bottom} : Inset(r, 5, 5);
        return true;
    }
    if (kind == "Edit") {
        area = Inset(r, 3, 3);
        return true;
    }
    if (kind == "ComboBox") {
        area = Inset(r, 3, 3);
        // Also leaves out 18 pixels on the right for the arrow. A box spanning x 100–220 is read
        // over 103–199.
        area.right -= 18;
        return true;
    }
    // A unit of any other class gives no area and is skipped.
    return false;
}

// The n-th visible list of the window once its window has painted; null with a reason when there is none.
HWND PaintedList(Session& session, const std::string& caption, int list, std::string& reason)
{
    HWND view = VisibleList(session, caption, list);
    if (!view) {
        reason = "no list " + std::to_string(list) + " in \"" + caption + "\"";
        return nullptr;
    }
    // Waits up to 1 s for the list's top-level window to paint before its pixels are read.
    WaitForPaints({GetAncestor(view, GA_ROOT)}, 1000);
    return view;
}

}  // namespace

Step TitleReadable(const std::string& caption, const std::string& name)
{
    return Verify(name, [caption](Session& session, std::string& reason) {
        HWND window = PaintedWindow(session, caption, reason);
        if (!window)
            return false;
        // The title's line: right of the 17-pixel icon at the caption's top left.
        POINT origin = {0, 0};
        ClientToScreen(window, &origin);
        // The rectangle runs from the client origin plus 27 to plus 180 across and plus 3 to plus
        // 23 down, a strip of 153 by 20 pixels.
        return Readable(RECT{origin.x + 27, origin.y + 3, origin.x + 180, origin.y + 23}, "the title of \"" + caption + "\"",
                        reason);
    }, {caption});
}

Step NavLabelsReadable(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = PaintedWindow(session, kMain, reason);
        if (!window)
            return false;
        for (const char* caption : kNavCaptions) {
            RECT item = {};
            if (!FindDrawnItem(window, caption, item)) {
                reason = std::string("no navigation item ") + caption;
                return false;
            }
            // The caption's line below the picture, inside the item's outline.
            if (!Readable(RECT{item.left + 2, item.top + 56, item.right - 2, item.top + 71},
                          std::string("the navigation label ") + caption, reason))
                return false;
        }
        return true;
    }, {kMain});
}

Step InputTextReadable(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = PaintedWindow(session, kMain, reason);
        HWND group = window ? FindByText(window, kInputGroupCaption) : nullptr;
        if (!group) {
            // A reason already set by PaintedWindow is kept; only a missing group with no reason
            // gets "no input group".
            reason = reason.empty() ? "no input group" : reason;
            return false;
        }
        int checked = 0;
        for (HWND unit : VisibleDescendants(group)) {
            RECT area = {};
            // Disabled units are greyed on purpose.
            if (!IsWindowEnabled(unit) || WindowText(unit).empty() || !TextAreaOf(unit, area))
                continue;
            if (!Readable(area, WindowClass(unit) + " \"" + WindowText(unit) + "\"", reason))
                return false;
            ++checked;
        }
        // Without this count, a group whose units were all skipped as disabled, empty or without a
        // text area would pass having read nothing.
        if (checked == 0) {
            reason = "no text in the input group";
            return false;
        }
        return true;
    }, {kMain});
}

Step ListTextReadable(const std::string& caption, int list, const std::string& name)
{
    return Verify(name, [caption, list](Session& session, std::string& reason) {
        HWND view = PaintedList(session, caption, list, reason);
        if (!view)
            return false;
        // Reads five rows from the top one in view. A list showing fewer than five rows fails at
        // the first row that ListViewRowRect cannot find.
        const int top = TopVisibleRow(view);
        for (int row = top; row < top + 5; ++row) {
            RECT cell = {};
            if (!ListViewRowRect(view, row, cell)) {
                reason = "no row " + std::to_string(row) + " in list " + std::to_string(list);
                return false;
            }
            // Clear of the grid lines around the cell.
            if (!Readable(RECT{cell.left + 3, cell.top + 2, cell.right - 3, cell.bottom - 2},
                          "row " + std::to_string(row) + " of list " + std::to_string(list), reason))
                return false;
        }
        return true;
    }, {caption});
}

Step ListBarsSkinned(const std::string& caption, int list, const std::string& name)
{
    return Verify(name, [caption, list](Session& session, std::string& reason) {
        HWND view = PaintedList(session, caption, list, reason);
        if (!view)
            return false;
        // The check needs the WS_VSCROLL style. A list without it fails rather than passes, since
        // there is no bar to judge.
        if (!(GetWindowLongPtrA(view, GWL_STYLE) & WS_VSCROLL)) {
            reason = "list " + std::to_string(list) + " has no scroll bar to look at";
            return false;
        }
        // The bar's track along the list's right edge, clear of its arrow buttons: the system draws
        // it in its scroll-bar colour, the skin over the skin's own background.
        RECT r = {};
        GetWindowRect(view, &r);
        // The track strip lies 16 to 3 pixels in from the list's right edge and 40 pixels clear of
        // its top and bottom.
        const InkReading track = ReadInk(RECT{r.right - 16, r.top + 40, r.right - 3, r.bottom - 40});
        // Exact matches only: a background equal to any of these four system colours fails, and
        // any other colour passes.
        for (int system : {COLOR_SCROLLBAR, COLOR_BTNFACE, COLOR_3DLIGHT, COLOR_WINDOW}) {
            if (track.background == GetSysColor(system)) {
                reason = "list " + std::to_string(list) + " shows the system's scroll bar (" + HexColour(track.background) +
                         ")";
                return false;
            }
        }
        return true;
    }, {caption});
}

Step ListsShareGround(const std::string& caption, int list, int other, const std::string& name)
{
    return Verify(name, [caption, list, other](Session& session, std::string& reason) {
        HWND first = VisibleList(session, caption, list);
        HWND second = VisibleList(session, caption, other);
        if (!first || !second) {
            reason = "no lists " + std::to_string(list) + " and " + std::to_string(other) + " in \"" + caption + "\"";
            return false;
        }
        // Only the first list's top-level window is waited on before both lists are read.
        WaitForPaints({GetAncestor(first, GA_ROOT)}, 1000);
        // Inside each list, below its header and left of its bars.
        auto groundOf = [](HWND view) {
            // Reads from 4 pixels in on the left and 28 down from the top, to 20 pixels short of
            // the right and bottom edges.
            RECT r = {};
            GetWindowRect(view, &r);
            return ReadInk(RECT{r.left + 4, r.top + 28, r.right - 20, r.bottom - 20}).background;
        };
        const COLORREF a = groundOf(first), b = groundOf(second);
        // Identical grounds give a ratio of 1. Anything above 1.3 between the two commonest
        // colours fails.
        if (ContrastRatio(a, b) > 1.3) {
            reason = "list " + std::to_string(list) + " lies on " + HexColour(a) + ", list " + std::to_string(other) +
                     " on " + HexColour(b);
            return false;
        }
        return true;
    }, {caption});
}

Step LinksReadable(const std::string& caption, const std::string& name)
{
    // Each shown BnHyperlink is read over its whole window rectangle, with no inset.
    return EachShownControl(caption, OfWindowClass("BnHyperlink"), "link", [](HWND unit, std::string& reason) {
        RECT r = {};
        GetWindowRect(unit, &r);
        return Readable(r, "the link \"" + WindowText(unit) + "\"", reason);
    }, name);
}

Step SideListArrowsReadable(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = PaintedWindow(session, kMain, reason);
        if (!window)
            return false;
        int checked = 0;
        for (const char* row : {"黄道吉日", "节日大全", "生男生女", "血型配对", "指纹预测", "星座配对", "分析号码", "生肖配对",
                                "姓氏起源", "百家姓", "万年历"}) {
            RECT place = {};
            // FindDrawnItem gives the control that draws the row and fills in the row's place,
            // which is then compared with that control's own rectangle.
            HWND list = FindDrawnItem(window, row, place);
            RECT shown = {};
            // Rows scrolled partly out of view are left alone.
            if (!list || !GetWindowRect(list, &shown) || place.top < shown.top || place.bottom > shown.bottom)
                continue;
            // The arrow at the row's left end, with the ground around it.
            if (!Readable(RECT{place.left, place.top + 2, place.left + 20, place.bottom - 2},
                          std::string("the arrow of the side list's row ") + row, reason))
                return false;
            ++checked;
        }
        // Rows that are missing or only partly in view are skipped, so the step fails only when
        // none of the eleven could be read.
        if (checked == 0) {
            reason = "no row of the side list in view";
            return false;
        }
        return true;
    }, {kMain});
}

Step HelpMenuBesideItsLabel(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND label = window ? FindByText(window, kHelpLabel) : nullptr;
        HWND menu = nullptr;
        const DWORD end = GetTickCount() + 2000;
        while (!menu && static_cast<int>(end - GetTickCount()) > 0) {
            HWND found = nullptr;
            // Scans every top-level window of class #32768, the system popup-menu class, and keeps
            // a visible one owned by the program's process; when several match, the last one found
            // is kept. The scan repeats every 50 ms for up to 2 s.
            while ((found = FindWindowExA(nullptr, found, "#32768", nullptr)) != nullptr) {
                DWORD process = 0;
                GetWindowThreadProcessId(found, &process);
                if (IsWindowVisible(found) && session.program && process == session.program->Id())
                    menu = found;
            }
            if (!menu)
                Sleep(50);
        }
        RECT labelPlace = {}, menuPlace = {}, overlap = {};
        if (!label || !menu || !GetWindowRect(label, &labelPlace) || !GetWindowRect(menu, &menuPlace)) {
            // The label is looked for first, so a missing label is reported even when a menu was
            // found.
            reason = label ? "no help menu shows" : "no 使用帮助";
            return false;
        }
        const std::string places = " (menu " + std::to_string(menuPlace.left) + "," + std::to_string(menuPlace.top) + "-" +
                                   std::to_string(menuPlace.right) + "," + std::to_string(menuPlace.bottom) + ", label " +
                                   std::to_string(labelPlace.left) + "," + std::to_string(labelPlace.top) + "-" +
                                   std::to_string(labelPlace.right) + "," + std::to_string(labelPlace.bottom) + ")";
        // Any overlap at all, even a single pixel, fails the check.
        if (IntersectRect(&overlap, &labelPlace, &menuPlace)) {
            reason = "the help menu lies over 使用帮助" + places;
            return false;
        }
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        // The menu must lie wholly inside the monitor nearest the main window.
        GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& screen = monitor.rcMonitor;
        if (menuPlace.left < screen.left || menuPlace.right > screen.right || menuPlace.top < screen.top ||
            menuPlace.bottom > screen.bottom) {
            reason = "the help menu runs off the screen" + places;
            return false;
        }
        return true;
    }, {});
}

}  // namespace journey
