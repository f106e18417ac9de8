// Properties every unit shares: text, rectangle, visibility, enabled and checked state, tag, colours
// and font.
#include "runtime/forms/unit.h"

#include <commctrl.h>

#include <climits>

#include "runtime/db/database.h"
#include "runtime/forms/edit_counting.h"
#include "runtime/forms/own_controls.h"
#include "runtime/forms/runtime_internal.h"
#include "runtime/forms/tab_order.h"
#include "runtime/forms/window_text.h"
#include "runtime/row_store.h"

namespace forms {
namespace {

// Repaints what lies under a unit in its container, for units that let it show through.
void RepaintUnder(HWND window)
{
    // GetParent gives the container whose area must be repainted, and without one there is nothing
    // under the unit to show through.
    HWND parent = GetParent(window);
    RECT area;
    if (!parent || !GetWindowRect(window, &area))
        return;
    // The window rectangle comes in screen coordinates. Its two corners are mapped as two POINTs
    // into the parent's client coordinates, which RedrawWindow expects for the parent.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    // RDW_ALLCHILDREN repaints the siblings lying in that area as well, so whatever shows through
    // the unit is drawn again, not only the container's background.
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The Tab stop after a control that lies outside it (a group's own controls come after the group), or
// null when there is none.
HWND StopAfter(HWND control)
{
    // Tab stops are searched over the whole top-level window, so the next stop may lie in another
    // container than the control's.
    HWND root = GetAncestor(control, GA_ROOT);
    HWND next = NextTabStop(root, control, false);
    // The loop skips the control itself and every stop inside it. `first` remembers the first
    // candidate, so when the search comes round to it again every stop lies in the control, and
    // the result is null rather than an endless loop.
    for (HWND first = next; next && (next == control || IsChild(control, next));) {
        next = NextTabStop(root, next, false);
        if (next == first)
            return nullptr;
    }
    return next;
}

}  // namespace

Unit::Unit(Form* form, UnitDef def) : form_(form), def_(std::move(def))
{
    // A unit defined with kHidden starts hidden in its own visibility. ApplyScreenVisibility later
    // carries this to its window.
    ownVisible_ = !(def_.flags & kHidden);
    interval_ = 0;
}

Unit::~Unit()
{
    // Only the brush and the picture bitmap belong to the unit; font_ is not deleted here.
    if (backBrush_)
        DeleteObject(backBrush_);
    if (pictureBitmap_)
        DeleteObject(pictureBitmap_);
}

int Unit::PlatformTextLimit() const
{
    // With limitInChineseChars set and a box that does not count its limit in bytes, the limit is
    // halved: TextLimit 20 gives 10. Otherwise it gives 20.
    return def_.limitInChineseChars && !AnsiEditLimitCountsBytes() ? TextLimit() / 2 : TextLimit();
}

bool Unit::HasDefinedTextLimit() const
{
    // This compares the box's present limit with the definition's, so a limit the program set
    // since then gives false. So does a unit without a window.
    return hwnd_ && static_cast<int>(SendMessageA(hwnd_, EM_GETLIMITTEXT, 0, 0)) == PlatformTextLimit();
}

bool Unit::IsAlive() const
{
    // A closed form or a destroyed unit is never alive, whatever its window.
    if (!form_ || destroyed_ || !FormAccess::IsAlive(*form_))
        return false;
    // Kinds without a window count as alive on their form alone. Windowed kinds also need a
    // window, or one still waiting to be made.
    return !HasWindow(def_.kind) || hwnd_ != nullptr || windowPending_;
}

bool Unit::MakeWindowIfPending() const
{
    // The const_cast lets const getters such as Window() make a waiting window on first use. With
    // the form gone the window stays pending and the result is false.
    if (windowPending_ && form_ && FormAccess::IsAlive(*form_))
        FormAccess::MakePendingWindow(*form_, const_cast<Unit&>(*this));
    return !windowPending_;
}

HWND Unit::Window() const
{
    MakeWindowIfPending();
    return hwnd_;
}

bool Unit::Usable() const
{
    // The window is made first, so a pending unit counts as usable only once its window exists.
    return MakeWindowIfPending() && IsAlive();
}

bool Unit::KeepsTextWithoutWindow() const
{
    // Only a hidden edit box whose window waits keeps its text in def_.text. Showing it makes the
    // window with that text.
    return windowPending_ && !ownVisible_ && IsKind(UnitKind::Edit) && IsAlive();
}

HWND Unit::ContainerWindow() const
{
    return hwnd_ ? GetParent(hwnd_) : nullptr;
}

std::string Unit::Text() const
{
    // This check must come before Usable, which would make the window and end the point of keeping
    // text without one.
    if (KeepsTextWithoutWindow())
        return def_.text;
    if (!Usable())
        return {};
    // Units whose kind has no window keep their text in the definition.
    if (!HasWindow(def_.kind))
        return def_.text;
    return IsKind(UnitKind::PictureBox) ? std::string() : GetWindowTextAsText(hwnd_);
}

bool Unit::SetText(const std::string& text)
{
    if (KeepsTextWithoutWindow()) {
        def_.text = text;
        // As the box's window reports a text set by the program.
        FormAccess::Raise(*form_, *this, EventKind::Changed);
        return true;
    }
    if (!Usable())
        return false;
    // For a menu item the string in its popup is changed by command identifier (FALSE selects by
    // identifier). A failure there leaves def_.text unchanged.
    if (IsKind(UnitKind::MenuItem)) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<char*>(text.c_str());
        if (!SetMenuItemInfoA(menu_, commandId_, FALSE, &info))
            return false;
    }
    if (!HasWindow(def_.kind)) {
        def_.text = text;
        return true;
    }
    switch (def_.kind) {
    case UnitKind::PictureBox:
        return false;
    case UnitKind::ComboBox:
        // The low two style bits give the combo's type. A drop-down list has no edit field, so the
        // text selects the first item it matches instead, searching from the top (-1). With no
        // match the result is false.
        if ((GetWindowLongPtrA(hwnd_, GWL_STYLE) & 3) == CBS_DROPDOWNLIST)
            return SendMessageA(hwnd_, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(text.c_str())) != CB_ERR;
        return SetWindowTextA(hwnd_, text.c_str()) != FALSE;
    case UnitKind::HtmlViewer:
        // A link viewer takes the text as its address and also as its window text.
        HyperlinkSetAddress(hwnd_, text);
        return SetWindowTextA(hwnd_, text.c_str()) != FALSE;
    case UnitKind::TransparentLabel: {
        // A transparent label's old strokes would stay visible through it, so the container
        // repaints under it.
        const bool set = SetWindowTextA(hwnd_, text.c_str()) != FALSE;
        RepaintUnder(hwnd_);
        return set;
    }
    default:
        return SetWindowTextA(hwnd_, text.c_str()) != FALSE;
    }
}

bool Unit::AppendText(const std::string& text)
{
    // The text is kept the same way as in SetText, with the same Changed event.
    if (KeepsTextWithoutWindow()) {
        def_.text += text;
        FormAccess::Raise(*form_, *this, EventKind::Changed);
        return true;
    }
    if (!Usable() || !(IsKind(UnitKind::Edit) || IsKind(UnitKind::RichEdit)))
        return false;
    // A one-line box may cut a replacement at its first line break: it takes line breaks with its whole
    // text.
    if (IsKind(UnitKind::Edit) && !(GetWindowLongPtrA(hwnd_, GWL_STYLE) & ES_MULTILINE) &&
        text.find_first_of("\r\n") != std::string::npos)
        return SetText(Text() + text);
    // A position past the end puts the caret at the end. The limit of typed text holds for a
    // replacement too: the program's own text goes in without it.
    const LRESULT limit = IsKind(UnitKind::Edit) ? SendMessageA(hwnd_, EM_GETLIMITTEXT, 0, 0) : 0;
    // EM_LIMITTEXT with 0 raises the box's limit to the most the platform allows. The limit read
    // before is put back after the replacement. Rich edit boxes keep their limit throughout.
    if (IsKind(UnitKind::Edit))
        SendMessageA(hwnd_, EM_LIMITTEXT, 0, 0);
    SendMessageA(hwnd_, EM_SETSEL, INT_MAX, INT_MAX);
    SendMessageA(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    if (IsKind(UnitKind::Edit))
        SendMessageA(hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    return true;
}

int Unit::SelectionStart() const
{
    if (!Usable() || !(IsKind(UnitKind::Edit) || IsKind(UnitKind::RichEdit)))
        return 0;
    DWORD start = 0;
    // Only the start is asked for; the end pointer is null.
    SendMessageA(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

bool Unit::SetSelection(int start, int length)
{
    if (!Usable() || !(IsKind(UnitKind::Edit) || IsKind(UnitKind::RichEdit)) || start < 0 || length < 0)
        return false;
    SendMessageA(hwnd_, EM_SETSEL, start, start + length);
    // The caret is scrolled into view, so a selection far down the text shows.
    SendMessageA(hwnd_, EM_SCROLLCARET, 0, 0);
    return true;
}

bool Unit::SetReadOnly(bool readOnly)
{
    if (!Usable() || !(IsKind(UnitKind::Edit) || IsKind(UnitKind::RichEdit)))
        return false;
    // EM_SETREADONLY gives nonzero on success.
    return SendMessageA(hwnd_, EM_SETREADONLY, readOnly, 0) != 0;
}

namespace {
RECT UnitRect(HWND window, bool onScreen)
{
    RECT r = {};
    // A unit without a window, or whose rectangle cannot be read, gives an empty rectangle, so
    // every coordinate reads 0.
    if (!window || !GetWindowRect(window, &r))
        return {};
    if (!onScreen)
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// A combo box's window height counts its edit field only; its drop-down list comes on top.
int ComboDropHeight(HWND combo)
{
    RECT closed = {};
    GetWindowRect(combo, &closed);
    RECT dropped = {};
    SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    // The drop-down rectangle covers field and list. For example, dropped 150 high and closed 24
    // high gives 126.
    const int extra = (dropped.bottom - dropped.top) - (closed.bottom - closed.top);
    // When the dropped rectangle is no taller than the closed window, 200 is used for the list.
    return extra > 0 ? extra : 200;
}
}  // namespace

int Unit::Left() const
{
    return Usable() && hwnd_ ? UnitRect(hwnd_, IsKind(UnitKind::Window)).left : 0;
}

int Unit::Top() const
{
    return Usable() && hwnd_ ? UnitRect(hwnd_, IsKind(UnitKind::Window)).top : 0;
}

int Unit::Width() const
{
    if (!Usable() || !hwnd_)
        return 0;
    // Width and height are the same in screen and client coordinates, so the screen rectangle is
    // used for both.
    const RECT r = UnitRect(hwnd_, true);
    return r.right - r.left;
}

int Unit::Height() const
{
    if (!Usable() || !hwnd_)
        return 0;
    const RECT r = UnitRect(hwnd_, true);
    return r.bottom - r.top;
}

bool Unit::Move(int left, int top, int width, int height)
{
    if (!Usable() || !hwnd_)
        return false;
    if (IsKind(UnitKind::ComboBox))
        height += ComboDropHeight(hwnd_);
    // Negative sizes are clamped to 0 rather than passed to SetWindowPos.
    const bool moved = SetWindowPos(hwnd_, nullptr, left, top, width < 0 ? 0 : width, height < 0 ? 0 : height,
                                    SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
    if (IsKind(UnitKind::TransparentLabel))
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    return moved;
}

bool Unit::Visible() const
{
    if (!Usable())
        return false;
    if (IsKind(UnitKind::Window))
        return IsWindowVisible(hwnd_) != FALSE;
    return ownVisible_;
}

void Unit::ApplyScreenVisibility()
{
    if (!hwnd_)
        return;
    // The window shows only while both its own and its page's visibility hold. SW_SHOWNA shows it
    // without activating it.
    ShowWindow(hwnd_, ownVisible_ && onCurrentPage_ ? SW_SHOWNA : SW_HIDE);
}

bool Unit::SetVisible(bool visible)
{
    if (!Usable() || !hwnd_)
        return false;
    if (IsKind(UnitKind::Window)) {
        FormAccess::ChooseVisibility(*form_);
        // A window that a modal window disabled comes back beneath it: shown above it, it would cover
        // the only window that takes input, and the program could not be used any more.
        const bool blocked = visible && !IsWindowEnabled(hwnd_);
        ShowWindow(hwnd_, !visible ? SW_HIDE : blocked ? SW_SHOWNA : SW_SHOW);
        if (blocked)
            RaiseModalForms();
        return true;
    }
    // A control hidden with the focus (or holding it) keeps it, and keys would go to what no longer
    // shows: the focus goes on to the next control outside it first, as for a disabled one.
    HWND focus = GetFocus();
    // The focus counts as the control's when a child of it holds it, as in a group. The next stop
    // is found before hiding and given the focus after.
    HWND next = !visible && focus && (focus == hwnd_ || IsChild(hwnd_, focus)) ? StopAfter(hwnd_) : nullptr;
    ownVisible_ = visible;
    ApplyScreenVisibility();
    if (next)
        SetFocus(next);
    return true;
}

bool Unit::Enabled() const
{
    if (!Usable())
        return false;
    if (IsKind(UnitKind::MenuItem))
        return !(GetMenuState(menu_, commandId_, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    if (IsKind(UnitKind::Timer))
        return interval_ > 0;
    // Units without a window report enabled.
    return hwnd_ ? IsWindowEnabled(hwnd_) != FALSE : true;
}

bool Unit::SetEnabled(bool enabled)
{
    if (!Usable())
        return false;
    if (IsKind(UnitKind::MenuItem))
        return EnableMenuItem(menu_, commandId_, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)) != -1;
    if (!hwnd_)
        return false;
    // A disabled control loses the focus to nothing, and the keyboard would reach no control of the
    // window any more: the focus goes on to the next control first.
    HWND focus = GetFocus();
    HWND next = !enabled && focus && (focus == hwnd_ || IsChild(hwnd_, focus)) ? StopAfter(hwnd_) : nullptr;
    EnableWindow(hwnd_, enabled);
    if (next)
        SetFocus(next);
    return true;
}

bool Unit::Checked() const
{
    if (!Usable())
        return false;
    switch (def_.kind) {
    case UnitKind::CheckBox:
    case UnitKind::RadioBox:
        // An indeterminate box reads as unchecked.
        return SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    case UnitKind::MenuItem:
        return (GetMenuState(menu_, commandId_, MF_BYCOMMAND) & MF_CHECKED) != 0;
    default:
        return false;
    }
}

bool Unit::SetChecked(bool checked)
{
    if (!Usable())
        return false;
    switch (def_.kind) {
    case UnitKind::CheckBox:
    case UnitKind::RadioBox:
        SendMessageA(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        return true;
    case UnitKind::MenuItem:
        // CheckMenuItem gives -1 when the item does not exist.
        return CheckMenuItem(menu_, commandId_, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED)) !=
               static_cast<DWORD>(-1);
    default:
        return false;
    }
}

bool Unit::SetTag(const std::string& tag)
{
    // A tag needs only a form, not a usable window, so it can be set on a unit whose window is
    // gone.
    if (!form_)
        return false;
    tag_ = tag;
    return true;
}

void Unit::PublishTextColour()
{
    if (!hwnd_)
        return;
    // With the default colour the property is removed. Otherwise the COLORREF itself is stored as
    // the property's handle value.
    if (textColour_ == kDefaultColour)
        RemovePropA(hwnd_, kTextColourProperty);
    else
        SetPropA(hwnd_, kTextColourProperty,
                 reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(static_cast<COLORREF>(textColour_))));
}

bool Unit::SetTextColour(long colour)
{
    if (!Usable() || !hwnd_)
        return false;
    // Only the low 24 bits, the RGB part, are kept: 0x01FF0000 becomes 0xFF0000.
    textColour_ = colour == kDefaultColour ? kDefaultColour : static_cast<long>(colour & 0xFFFFFF);
    PublishTextColour();
    if (IsKind(UnitKind::HyperlinkLabel) || IsKind(UnitKind::HtmlViewer))
        HyperlinkSetColour(hwnd_, textColour_ == kDefaultColour ? RGB(0, 0, 255) : static_cast<COLORREF>(textColour_));
    if (IsKind(UnitKind::ListView))
        SendMessageA(hwnd_, LVM_SETTEXTCOLOR, 0,
                     textColour_ == kDefaultColour ? GetSysColor(COLOR_WINDOWTEXT) : static_cast<COLORREF>(textColour_));
    if (IsKind(UnitKind::TransparentLabel))
        RepaintUnder(hwnd_);
    else
        InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
}

bool Unit::SetBackColour(long colour)
{
    if (!Usable() || !hwnd_)
        return false;
    backColour_ = colour == kDefaultColour ? kDefaultColour : static_cast<long>(colour & 0xFFFFFF);
    // The old brush is deleted before it is replaced. A null brush stands for the default colour.
    if (backBrush_)
        DeleteObject(backBrush_);
    backBrush_ = backColour_ == kDefaultColour ? nullptr : CreateSolidBrush(static_cast<COLORREF>(backColour_));
    // Controls that need an explicit colour get the system's window colour for the default.
    const COLORREF shown = backColour_ == kDefaultColour ? GetSysColor(COLOR_WINDOW) : static_cast<COLORREF>(backColour_);
    if (IsKind(UnitKind::DrawingPanel))
        DrawPanelSetBackColour(hwnd_, shown);
    if (IsKind(UnitKind::ListView)) {
        // Both the list's and the cells' text background are set, so the cells show no other
        // colour than the list around them.
        SendMessageA(hwnd_, LVM_SETBKCOLOR, 0, shown);
        SendMessageA(hwnd_, LVM_SETTEXTBKCOLOR, 0, shown);
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
}

bool Unit::SetFont(const std::string& name, int points, bool bold)
{
    // The window's own unit takes no font here, and sizes of 0 points or fewer are refused.
    if (!Usable() || !hwnd_ || IsKind(UnitKind::Window) || points <= 0)
        return false;
    HFONT font = SharedFont(name, points, bold);
    if (!font)
        return false;
    // font_ records the font in use; the unit does not delete it.
    font_ = font;
    // TRUE makes the control redraw with the new font at once.
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return true;
}

bool Unit::AttachTo(Unit& connectionUnit)
{
    if (!Usable() || !IsKind(UnitKind::RecordSet) || !connectionUnit.connection_)
        return false;
    // The record set is attached first; only on success does the unit keep the connection.
    if (!recordSet_->Attach(connectionUnit.connection_.get()))
        return false;
    // Holding the shared pointer keeps the connection alive while this record set is attached.
    attachedConnection_ = connectionUnit.connection_;
    return true;
}

WNDPROC UnitAccess::OriginalProc(const Unit& unit) { return unit.originalProc_; }
void UnitAccess::SetOriginalProc(Unit& unit, WNDPROC proc) { unit.originalProc_ = proc; }
// With hwnd_ cleared, a windowed unit no longer counts as alive.
void UnitAccess::WindowGone(Unit& unit) { unit.hwnd_ = nullptr; }
// The reference lets the form's code clear the pending flag once it has told the list view the new
// count.
bool& UnitAccess::RowCountPending(Unit& unit) { return unit.rowCountPending_; }
bool UnitAccess::RowCountHeld(const Unit& unit) { return unit.rowCountHeld_; }
RowStore* UnitAccess::Rows(Unit& unit) { return unit.rows_.get(); }
bool& UnitAccess::SyncingText(Unit& unit) { return unit.syncingText_; }
int& UnitAccess::LastPosition(Unit& unit) { return unit.lastPosition_; }
int& UnitAccess::CurrentPageField(Unit& unit) { return unit.currentPage_; }
HBRUSH UnitAccess::BackBrush(const Unit& unit) { return unit.backBrush_; }
unsigned UnitAccess::Flags(const Unit& unit) { return unit.def_.flags; }
int UnitAccess::KeyGroup(const Unit& unit) { return unit.def_.keyGroup; }
int UnitAccess::EnterButton(const Unit& unit) { return unit.def_.enterButton; }

void UnitAccess::SetOnCurrentPage(Unit& unit, bool onPage)
{
    unit.onCurrentPage_ = onPage;
    // Only the page's part of visibility changes; ownVisible_ stays as the program set it.
    unit.ApplyScreenVisibility();
}

bool UnitAccess::ShowsPicture(const Unit& unit) { return unit.pictureBitmap_ != nullptr; }

void UnitAccess::TakeDecodedPicture(Unit& unit)
{
    HBITMAP bitmap = nullptr;
    // A message of a job the unit let go of finds the present one not done yet.
    if (!unit.pictureJob_ || !forms::TakeDecodedPicture(*unit.pictureJob_, bitmap))
        return;
    // The job is dropped before the bitmap is shown, so later messages for it find no job and
    // return.
    unit.pictureJob_.reset();
    unit.ShowPictureBitmap(bitmap);
    // A null bitmap means the picture did not decode. Picture and file are forgotten, so
    // FitPictureToSize does not try them again.
    if (!bitmap) {
        unit.picture_.clear();
        unit.pictureFile_ = FilePath();
    }
}

void UnitAccess::FitPictureToSize(Unit& unit)
{
    // There is nothing to refit without a picture, a window or a recorded fit size (0 by 0: none
    // fitted yet).
    if ((unit.picture_.empty() && unit.pictureFile_.Empty()) || !unit.hwnd_ ||
        (unit.pictureFit_.cx == 0 && unit.pictureFit_.cy == 0))
        return;
    RECT client = {};
    GetClientRect(unit.hwnd_, &client);
    // The picture is set again only when the client area has grown past the size it was brought
    // down to. With 200 by 150 fitted and 300 by 150 now, it is decoded anew. A smaller area keeps
    // the bitmap, which is stretched down.
    if (client.right > unit.pictureFit_.cx || client.bottom > unit.pictureFit_.cy) {
        if (!unit.pictureFile_.Empty()) {
            // The call gets a copy, not the member itself, so the call can change pictureFile_
            // while its argument stays whole.
            const FilePath file = unit.pictureFile_;
            unit.SetPictureFile(file);
            return;
        }
        // The same holds for picture_: SetPicture gets a copy of the bytes.
        const std::string picture = unit.picture_;
        unit.SetPicture(picture);
    }
}

}  // namespace forms
