/*
 * Describes a click target by what a person sees and resolves it to a unit and a screen point. The
 * factory functions only fill a Target, reusing its x, y and cell fields for each kind. FindTarget
 * switches on the kind: it asks the WindowUnits for units found by text or class, and asks the
 * live window for labels, grids, drawn items, list rows, tabs and sliders. Kinds that only pick a
 * unit break out of the switch to a shared ending that aims at the unit's centre; the others work
 * out their own point and return from inside the switch.
 */
#include "tools/journey/shared/journey_targets.h"

#include <algorithm>
#include <utility>

#include "skin/core/item_place_question.h"
#include "tools/journey/shared/program_process.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

POINT CentreOf(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The part of an item's screen rectangle inside the client area of the control that draws it; false
// when none of it is in view.
bool PartInView(HWND control, const RECT& item, RECT& shown)
{
    RECT client;
    GetClientRect(control, &client);
    // The client rectangle starts at 0,0; mapping its two corners as two points turns it into
    // screen coordinates, the same space as the item's rectangle.
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return IntersectRect(&shown, &item, &client) != FALSE;
}

// An empty part of the window's caption: the middle of the band left of the caption buttons, at the
// height of the close button's middle, where no child window lies.
bool FreeCaptionPoint(HWND window, POINT& screen, std::string& reason)
{
    RECT band, close;
    if (!DrawnItemRect(window, kCaptionBandName, band) || !DrawnItemRect(window, "关闭", close)) {
        reason = "the window answers for no caption band and close button";
        return false;
    }
    // The band gives the horizontal middle and the close button gives the height, so the point
    // sits in line with the caption buttons: a band from 0 to 600 and a button from 4 to 28 give
    // 300,16.
    screen = POINT{(band.left + band.right) / 2, (close.top + close.bottom) / 2};
    POINT client = screen;
    ScreenToClient(window, &client);
    // The check runs in client coordinates; a point over no visible child yields the window
    // itself, so any other answer means a child unit lies under the point.
    if (ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE) != window) {
        reason = "a unit covers the caption beside its buttons";
        return false;
    }
    return true;
}

// The n-th (0-based) of the units, or null.
HWND Nth(const std::vector<HWND>& units, int n)
{
    return n >= 0 && static_cast<size_t>(n) < units.size() ? units[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

Target WholeWindow() { return Target{}; }
Target UnitWithText(const std::string& text) { return Target{Target::Kind::Text, text}; }
Target UnitRightOf(const std::string& labelText) { return Target{Target::Kind::RightOf, labelText}; }
Target UnitBelow(const std::string& labelText) { return Target{Target::Kind::Below, labelText}; }
Target NthOfClass(const std::string& className, int n) { return Target{Target::Kind::Class, className, n}; }
// A list row keeps the list's index in x and the row in y; the class is always the list view's.
Target ListRow(int list, int row) { return Target{Target::Kind::ListRow, "SysListView32", list, row}; }
Target TabHeader(const std::string& text) { return Target{Target::Kind::TabHeader, text}; }
Target GridCell(const std::string& className, SIZE cell, int row, int column)
{
    return Target{Target::Kind::GridCell, className, column, row, cell};
}
Target DrawnItem(const std::string& name) { return Target{Target::Kind::DrawnItem, name}; }
Target CaptionButton(const std::string& tip) { return Target{Target::Kind::CaptionButton, tip}; }
Target FreeCaption() { return Target{Target::Kind::FreeCaption, ""}; }
Target WhileDisabled(Target target)
{
    target.disabledToo = true;
    return target;
}
Target SliderThumb(const std::string& labelText) { return Target{Target::Kind::SliderThumb, labelText}; }

ShownUnits::ShownUnits(HWND window, std::string caption) : window_(window), caption_(std::move(caption)) {}

HWND ShownUnits::WithText(const std::string& text) const
{
    return FindByText(window_, text);
}

std::vector<HWND> ShownUnits::OfClass(const std::string& className) const
{
    std::vector<HWND> units;
    for (HWND unit : VisibleDescendants(window_))
        if (WindowClass(unit) == className)
            units.push_back(unit);
    return units;
}

bool FindTarget(const WindowUnits& units, const Target& target, POINT& screen, HWND& unit, std::string& reason)
{
    HWND window = units.Window();
    const std::string caption = units.Caption();
    unit = nullptr;
    switch (target.kind) {
    case Target::Kind::Window:
        unit = window;
        break;
    case Target::Kind::Text:
        unit = units.WithText(target.text);
        break;
    case Target::Kind::RightOf:
        unit = FindRightOf(window, target.text);
        break;
    case Target::Kind::Below:
        unit = FindBelow(window, target.text);
        break;
    case Target::Kind::Class:
        unit = Nth(units.OfClass(target.text), target.x);
        break;
    case Target::Kind::GridCell:
        unit = FindGridCell(window, target.text, target.cell, target.y, target.x);
        break;
    case Target::Kind::ListRow: {
        HWND list = Nth(units.OfClass(target.text), target.x);
        RECT row;
        // A negative row counts from the top visible row: with the top visible row at 10, -1 gives
        // 10 and -3 gives 12. The reason still names the row as it was given.
        const int index = list && target.y < 0 ? TopVisibleRow(list) - target.y - 1 : target.y;
        if (!list || !ListViewRowRect(list, index, row)) {
            reason = "no row " + std::to_string(target.y) + " in list " + std::to_string(target.x) + " of \"" + caption + "\"";
            return false;
        }
        unit = list;
        // Aims 12 pixels in from the row's left edge, but never past its right edge: a row from
        // 100 to 105 gives 104.
        screen = POINT{std::min(row.left + 12, row.right - 1), (row.top + row.bottom) / 2};
        return true;
    }
    case Target::Kind::TabHeader: {
        for (HWND tabs : units.OfClass("SysTabControl32")) {
            RECT header;
            if (TabHeaderRect(tabs, target.text, header)) {
                unit = tabs;
                screen = CentreOf(header);
                return true;
            }
        }
        reason = "no tab header \"" + target.text + "\" in \"" + caption + "\"";
        return false;
    }
    case Target::Kind::DrawnItem:
    case Target::Kind::CaptionButton: {
        RECT item, shown;
        // A caption button is drawn by the window itself, so only the window is asked; any other
        // item is sought among the controls that draw it.
        unit = target.kind == Target::Kind::CaptionButton ? (DrawnItemRect(window, target.text, item) ? window : nullptr)
                                                          : FindDrawnItem(window, target.text, item);
        if (!unit) {
            reason = "nothing in \"" + caption + "\" draws \"" + target.text + "\"";
            return false;
        }
        // An item scrolled partly out of view is aimed at through its visible part only, so the
        // point never lands outside the control.
        if (!PartInView(unit, item, shown)) {
            reason = "\"" + target.text + "\" is out of view in \"" + caption + "\"";
            return false;
        }
        screen = CentreOf(shown);
        return true;
    }
    case Target::Kind::FreeCaption:
        unit = window;
        return FreeCaptionPoint(window, screen, reason);
    case Target::Kind::SliderThumb: {
        unit = FindBelow(window, target.text);
        RECT thumb;
        // The unit below the label must be a trackbar that reports its thumb; anything else is
        // reported as no slider.
        if (!unit || WindowClass(unit) != "msctls_trackbar32" || !TrackbarThumbRect(unit, thumb)) {
            reason = "no slider below \"" + target.text + "\" in \"" + caption + "\"";
            return false;
        }
        screen = CentreOf(thumb);
        return true;
    }
    }
    if (!unit) {
        reason = "no unit \"" + target.text + "\" in \"" + caption + "\"";
        return false;
    }
    RECT r;
    // Kinds that reach here aim at the centre of the unit's whole window rectangle, frame
    // included.
    GetWindowRect(unit, &r);
    screen = CentreOf(r);
    return true;
}

}  // namespace journey
