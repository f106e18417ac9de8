/*
 * Registers, subclasses and unregisters the container windows of a skinned form, and runs their
 * window procedure. AddContainerRecord appends a record to the form's container list under a write
 * guard. SubclassContainer then installs ContainerWndProc and stores the previous procedure, list
 * index, form number and canvas host as window properties. The procedure keeps the record's
 * backgroundDirty flag current from show, move, size, focus and erase messages. On WM_PAINT it
 * either repaints fully through PaintContainer or copies the form's back buffer. On WM_NCDESTROY,
 * UnskinContainer restores the old procedure, erases the record and renumbers the 1-based
 * list-index properties of the records after it.
 */
#include "skin/controls/container_family.h"

#include <memory>
#include <string>

#include "skin/controls/child_notifications.h"
#include "skin/controls/child_paint_messages.h"
#include "skin/controls/container_record.h"
#include "skin/controls/control_colour_brushes.h"
#include "skin/controls/control_colour_objects.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/container_painting.h"
#include "skin/controls/form_repaint.h"
#include "skin/controls/list_view_selection.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// Compared with the class name to tell tab controls apart, both at registration and when painting.
constexpr char kTabControlClass[] = "SysTabControl32";
constexpr LONG_PTR kGroupBoxBit = 0x4;

// The erase rule: unless the container is dirty already, an erase on an active form makes the next
// paint a full one; on an inactive form, or one being dragged, the next paint copies the back buffer.
void ApplyEraseRule(SkinContainerRecord& container, const SkinFormRecord& form)
{
    // A container that does not paint itself has nothing to refresh, and a dirty one must stay
    // dirty, because assigning form.active below could otherwise clear the flag.
    if (!container.paintAsContainer || container.backgroundDirty)
        return;
    // While the form is being dragged, the kept picture is reused, so erases during the drag never
    // force a full repaint.
    if (form.moving)
        return;
    // Reached only with the flag false, so this sets it exactly when the form is active: active
    // means the next WM_PAINT calls PaintContainer, inactive means the back buffer is copied.
    container.backgroundDirty = form.active;
}

// Answers WM_PAINT for a painting container. A full PaintContainer draws through its own DCs, so
// in that branch the BeginPaint DC only serves to validate the update region. The cheaper branch
// copies the kept picture into the paint DC.
LRESULT PaintContainerMessage(HWND window, const OwnRecord<SkinContainerRecord>& own)
{
    ChildListScope children(window);  // the paint walks them up to three times
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (own.record->backgroundDirty || own.record->childrenMoved) {
        // PaintContainer clears both flags, so the next paint takes the cheaper branch unless
        // something marks the container again.
        PaintContainer(own.formNumber, own.listIndex);
        EndPaint(window, &ps);
        // After a full repaint, the transparent children must draw themselves again over the new
        // background.
        InvalidateTransparentChildren(window);
    } else {
        RefreshChildBackground(window, dc);
        EndPaint(window, &ps);
    }
    return 0;  // as DefWindowProcA would, after taking the update region that is empty now
}

// Native group boxes and picture statics draw only their frame and caption, or their picture, never
// the rest of their rectangle. Clipped out of a painting container's paint like opaque children, that
// rest keeps whatever the screen held (black on a new window). Transparent, they are painted over with
// the container's background and repaint themselves after it (InvalidateTransparentChildren).
bool IsSeeThroughNative(int formNumber, HWND child)
{
    const std::string className = GetWindowClassName(child);
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    if (className == "Button")
        return (style & BS_TYPEMASK) == BS_GROUPBOX && FindContainerIndex(formNumber, child) == 0;
    const LONG_PTR type = style & SS_TYPEMASK;
    // Among statics only the picture types qualify; text statics stay opaque.
    return className == "Static" && (type == SS_BITMAP || type == SS_ICON || type == SS_ENHMETAFILE);
}

// Walks only the direct children (FindWindowExA with the container as parent) and ORs in
// WS_EX_TRANSPARENT for each one that qualifies, so running it again over the same children
// changes nothing.
void MakeSeeThroughChildrenTransparent(int formNumber, HWND container)
{
    HWND child = nullptr;
    while ((child = FindWindowExA(container, child, nullptr, nullptr)) != nullptr) {
        if (!IsSeeThroughNative(formNumber, child))
            continue;
        const LONG_PTR exStyle = GetWindowLongPtrA(child, GWL_EXSTYLE);
        SetWindowLongPtrA(child, GWL_EXSTYLE, exStyle | WS_EX_TRANSPARENT);
    }
}

}  // namespace

bool IsGroupBoxButton(HWND window)
{
    return GetWindowClassName(window) == "Button" && (GetWindowLongPtrA(window, GWL_STYLE) & kGroupBoxBit) != 0;
}

HWND FindSkinCanvasHost(HWND window)
{
    HWND ancestor = window;
    while ((ancestor = GetParent(ancestor)) != nullptr) {
        if (GetWindowPropNumber(ancestor, kPropCanvasHostsChildren) == 1)
            return ancestor;
    }
    return nullptr;
}

NewContainer AddContainerRecord(HWND window, int paintFlag, COLORREF fillColour, int fillAlpha, int option)
{
    const int formNumber = FindOwningSkinnedWindow(window);
    SkinFormRecord* form = SkinFormAt(formNumber);
    // A refused window gets a default NewContainer with index 0 and a null record;
    // SubclassContainer reads added.record directly, so callers must check the index first.
    if (!form || !IsWindow(window) || FindContainerIndex(formNumber, window) > 0 || HoldsSkinProperties(window))
        return NewContainer();
    // A client rect starts at 0,0, so right and bottom are the width and height; each full
    // PaintContainer refreshes them.
    RECT client = {};
    GetClientRect(window, &client);

    auto record = std::make_unique<SkinContainerRecord>();
    record->hwnd = window;
    record->fillColour = fillColour;
    // Only the low byte is kept, e.g. 0x1FF becomes 0xFF.
    record->fillAlpha = static_cast<BYTE>(fillAlpha & 0xFF);
    record->option = option;
    record->paintAsContainer = paintFlag;
    record->clientWidth = client.right;
    record->clientHeight = client.bottom;
    const bool tabControl = GetWindowClassName(window) == kTabControlClass;
    if (tabControl || IsGroupBoxButton(window)) {
        // Tab controls and group boxes draw their strip and frame themselves whatever was asked.
        record->paintAsContainer = 1;
        record->kind = tabControl ? kContainerKindTabControl : kContainerKindGroupBox;
        const ControlFontInfo font = GetControlFontInfo(window);
        record->fontFace = font.face;
        record->fontSize = font.size;
        record->fontStyle = font.style;
    }
    // A new list starts with one placeholder page of window 0. AppendAttachedPage drops it when
    // the first real page arrives, and LayoutContainerChildren skips it in the meantime.
    record->attachedPages.emplace_back();
    NewContainer added;
    added.formNumber = formNumber;
    // The pointer stays valid after the move below, because only the unique_ptr moves, not the
    // record it owns.
    added.record = record.get();
    {
        SkinRegistryWriteGuard guard;
        // The index returned is 1-based, matching the begin() + (index - 1) arithmetic in
        // UnskinContainer.
        added.index = AppendRecord(FormControls(*form, kContainers), std::move(record));
    }
    return added;
}

void SubclassContainer(const NewContainer& added)
{
    HWND window = added.record->hwnd;
    // Only a painting container draws behind its children, so only then are the see-through ones
    // made transparent.
    if (added.record->paintAsContainer)
        MakeSeeThroughChildrenTransparent(added.formNumber, window);
    // Dirty from the start, so the first WM_PAINT draws the whole background instead of copying
    // from the back buffer.
    added.record->backgroundDirty = true;
    // The previous procedure is kept twice: ContainerWndProc forwards through the record's copy,
    // and UnskinContainer restores from the property.
    added.record->previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ContainerWndProc)));
    SetWindowProp(window, kPropReplacedProc, reinterpret_cast<LONG_PTR>(added.record->previousProc));
    SetWindowProp(window, kPropListIndex, added.index);
    SetWindowProp(window, kPropFormNumber, added.formNumber);
    // Stores 0 when no ancestor hosts a canvas.
    SetWindowProp(window, kPropHostCanvas, reinterpret_cast<LONG_PTR>(FindSkinCanvasHost(window)));
}

void TakeInLateChildren(int formNumber, HWND parent)
{
    const int containerIndex = FindContainerIndex(formNumber, parent);
    SkinFormRecord* form = SkinFormAt(formNumber);
    // A window that is not a registered container, or one that does not paint itself, is left as
    // it is.
    SkinContainerRecord* container =
        form && containerIndex > 0 ? RecordAt(FormControls(*form, kContainers), containerIndex) : nullptr;
    if (container && container->paintAsContainer) {
        MakeSeeThroughChildrenTransparent(formNumber, parent);
        // The next WM_PAINT then repaints fully, around the new children.
        container->backgroundDirty = true;
    }
}

WNDPROC UnskinContainer(int formNumber, int containerIndex)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    const SkinContainerRecord* record = FormControlAt(form, kContainers, containerIndex);
    if (!record)
        return nullptr;
    HWND window = record->hwnd;
    // Read from the property rather than the record; the returned value comes from here even when
    // the window is already gone.
    WNDPROC previous = GetWindowPropHandle<WNDPROC>(window, kPropReplacedProc);
    // A destroyed window or a missing property leaves the procedure as it is, but the record is
    // still removed below.
    if (IsWindow(window) && previous)
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    // The guard lasts to the end of the function, so it covers both the erase and the renumbering.
    SkinRegistryWriteGuard guard;
    // Indices are 1-based, so record i sits at element i - 1.
    FormControls(*form, kContainers).erase(FormControls(*form, kContainers).begin() + (containerIndex - 1));
    // Each record after the removed one has moved down by one. For example, removing 2 of 4 turns
    // the old 3 and 4 into 2 and 3, and their list-index properties are rewritten to match.
    for (int i = containerIndex; i <= RecordCount(FormControls(*form, kContainers)); ++i)
        SetWindowProp(RecordAt(FormControls(*form, kContainers), i)->hwnd, kPropListIndex, i);
    return previous;
}

void RefreshChildBackground(HWND window, HDC dc)
{
    BlitFormBackground(window, false, false, dc);
    InvalidateTransparentChildren(window);
}

void LayoutContainerChildren(int formNumber, int containerIndex)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    const SkinContainerRecord* container = FormControlAt(form, kContainers, containerIndex);
    if (!container)
        return;
    RECT client = {};
    GetClientRect(container->hwnd, &client);
    for (const AttachedPage& page : container->attachedPages) {
        // Placeholder entries of window 0 are skipped.
        if (!page.page)
            continue;
        // With a 300×250 client, a fill page with top 80 goes to (2, 80) at 296×170, and a page
        // with left 90 and top 0 goes to (90, 0) at 208×248.
        if (page.fill)
            MoveWindow(page.page, 2, page.top, client.right - 4, client.bottom - page.top, TRUE);
        else
            MoveWindow(page.page, page.left, page.top, client.right - page.left - 2, client.bottom - page.top - 2,
                       TRUE);
    }
}

LRESULT CALLBACK ContainerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const OwnRecord<SkinContainerRecord> own = LookUpOwnRecord(window, kContainers);
    if (!own.record)
        return CallPreviousProc(window, message, wParam, lParam);
    SkinContainerRecord& container = *own.record;
    const WNDPROC previous = container.previousProc;
    // Child commands trigger a repaint only while child controls are skinned and the veil is
    // enabled.
    const bool veilOn = g_skinChildControls && g_veilEnabled;

    // A child paint message answered here never reaches the switch or the container's own
    // procedure.
    if (LRESULT answer = 0; AnswerChildPaintMessage(window, message, wParam, lParam, answer))
        return answer;
    switch (message) {
    case WM_NCDESTROY: {
        // The procedure is read before the record goes; the message still reaches it.
        const WNDPROC restored = UnskinContainer(own.formNumber, own.listIndex);
        return CallRecordedProc(restored, window, message, wParam, lParam);
    }
    case WM_DESTROY:
        // Children destroyed with their container send no WM_PARENTNOTIFY: their brushes go here.
        FreeChildrensColourObjects(window);
        FreeControlColourObjects(window);
        break;
    case WM_PARENTNOTIFY:
        // A child destroyed on its own reports itself here, with its handle in lParam.
        if (LOWORD(wParam) == WM_DESTROY)
            FreeControlColourObjects(reinterpret_cast<HWND>(lParam));
        break;
    case WM_SHOWWINDOW:
        // On showing, the own procedure runs first and the background is marked dirty.
        // DefWindowProcA's result is then returned instead of falling through to the own procedure
        // again.
        if (wParam == 1) {
            CallRecordedProc(previous, window, message, wParam, lParam);
            if (container.paintAsContainer)
                container.backgroundDirty = true;
            return DefWindowProcA(window, message, wParam, lParam);
        }
        break;
    case WM_WINDOWPOSCHANGING:
        MarkContainerDirty(window);
        break;
    case WM_MOVE:
        // A moved painting container now sits over a different part of the form, so its own
        // picture and the form's backgrounds are both stale.
        if (container.paintAsContainer) {
            container.backgroundDirty = true;
            MarkFormBackgroundsDirty(own.form->hwnd);
            InvalidateRect(window, nullptr, FALSE);
        }
        break;
    case WM_PAINT:
        if (container.paintAsContainer)
            return PaintContainerMessage(window, own);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focused tab shows the focus mark, which the kept picture does not have yet.
        if (container.paintAsContainer && GetWindowClassName(window) == "SysTabControl32") {
            container.backgroundDirty = true;
            InvalidateRect(window, nullptr, FALSE);
        }
        break;
    case WM_ERASEBKGND:
        // Erasing is left to the paint. Returning 1 reports the background as erased, and the
        // transparent mode applies to the DC passed in wParam.
        ApplyEraseRule(container, *own.form);
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_SIZE:
        // Every size change, painting or not, marks the background dirty and lays the attached
        // pages out again to the new client size.
        container.backgroundDirty = true;
        LayoutContainerChildren(own.formNumber, own.listIndex);
        break;
    case WM_COMMAND:
        if (veilOn && lParam)
            RepaintAfterChildCommand(reinterpret_cast<HWND>(lParam), wParam);
        break;
    case WM_NOTIFY: {
        LRESULT answer = 0;
        // List-view custom draw answered here is not passed on to the own procedure.
        if (AnswerListCustomDraw(lParam, answer))
            return answer;
        // An lParam of 0 carries no NMHDR, so nothing is read from it.
        if (lParam)
            RepaintAfterNotification(*reinterpret_cast<const NMHDR*>(lParam));
        break;
    }
    default:
        break;
    }
    return CallRecordedProc(previous, window, message, wParam, lParam);
}
