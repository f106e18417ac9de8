#pragma once
// Where a step acts inside a window: a unit found by what a person sees of it, and the point a person
// aims at there.
#include <windows.h>

#include <string>
#include <vector>

namespace journey {

// A unit of a window by what a person sees of it; the point aimed at is its centre unless the target
// says otherwise.
struct Target {
    enum class Kind {
        Window, Text, RightOf, Below, Class, ListRow, TabHeader, GridCell, DrawnItem, CaptionButton, FreeCaption,
        SliderThumb
    };
    Kind kind = Kind::Window;
    std::string text;  // the unit's text, the label's text, a class name, a tab header or an item's name
    int x = 0, y = 0;  // class index; list and row; a grid cell's column and row
    SIZE cell = {};    // the size of a grid's cells
    bool disabledToo = false;  // the window may be disabled: the step sees what a click there does
};
Target WholeWindow();
Target UnitWithText(const std::string& text);
Target UnitRightOf(const std::string& labelText);
Target UnitBelow(const std::string& labelText);
Target NthOfClass(const std::string& className, int n);
// Row `row` of the n-th visible list view of the window; a negative row counts from the top visible
// row (-1 the top visible row itself), as a person picks a row they see.
Target ListRow(int list, int row);
Target TabHeader(const std::string& text);
// The units of this class and size, seen as a grid of cells (a colour grid, a row of thumbnails):
// the one at the row and column (0-based).
Target GridCell(const std::string& className, SIZE cell, int row, int column);
// An item a control of the window draws itself (a navigation bar's item, a tab strip's item, a list's
// row or scroll arrow) by its name, the centre of its part in view.
Target DrawnItem(const std::string& name);
// A caption button of a skinned window by its tip (关闭, 最大化 or 还原, 最小化, 换皮肤).
Target CaptionButton(const std::string& tip);
// An empty part of a skinned window's caption, in line with its caption buttons.
Target FreeCaption();
// The same point of a window that a modal window has disabled: a person clicks it all the same.
Target WhileDisabled(Target target);
// The thumb of the slider below the label: a click there takes the slider without moving it.
Target SliderThumb(const std::string& labelText);

// The shown units of one window that a target is sought among, parents before their children. The
// journeys read them from the window as it is now (ShownUnits); the explorer from what it saw of the
// window (explore_units.h). The targets a person finds by a label or a place (RightOf, Below,
// GridCell, SliderThumb), an item drawn or the caption are always read from the window as it is now.
class WindowUnits {
public:
    virtual ~WindowUnits() = default;
    virtual HWND Window() const = 0;
    // The window's caption, as a reason names the window.
    virtual std::string Caption() const = 0;
    // The first unit with this text, or null.
    virtual HWND WithText(const std::string& text) const = 0;
    // The units of this class.
    virtual std::vector<HWND> OfClass(const std::string& className) const = 0;
};

// A window's units as it shows them now, their texts asked of them; a text that ends in '*' finds the
// first unit whose text starts with the rest.
class ShownUnits final : public WindowUnits {
public:
    ShownUnits(HWND window, std::string caption);
    HWND Window() const override { return window_; }
    std::string Caption() const override { return caption_; }
    HWND WithText(const std::string& text) const override;
    std::vector<HWND> OfClass(const std::string& className) const override;

private:
    HWND window_;
    std::string caption_;
};

// Finds the target's unit among the window's units and the screen point a person aims at there; false
// with a reason when the window does not show it.
bool FindTarget(const WindowUnits& units, const Target& target, POINT& screen, HWND& unit, std::string& reason);

}  // namespace journey
