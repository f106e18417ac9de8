#pragma once
// What the six kinds of list-type control share with the family's procedure (list_family.h) and its
// ring (list_frame.h): the kind each control's record names, what it tells the procedure, and the
// pieces of their client paints. The kinds: list boxes (list_box.h), the lists of simple combo boxes
// (combo_list.h), list views (list_view.h), tree views (tree_view.h), IP-address fields
// (address_field.h) and date-time pickers (date_picker.h). UI thread only.
#include <windows.h>

#include <functional>

#include "skin/controls/list_control_record.h"

struct SkinFormRecord;

// Hands a control of the kind on to be registered, with overlay scroll bars or without.
using TakeListControl = std::function<void(HWND control, bool withOverlays)>;

// A kind of list-type control: what the family's procedure does differently for it. A hook left null
// leaves that part to the procedure.
struct ListKind {
    const char* className;
    // The kind's registering pass: its controls among the parent's children that form `formNumber`
    // lists not yet, each made ready for the skin and taken in the order the system gives them.
    void (*skinChildren)(int formNumber, HWND parent, const TakeListControl& take);
    // WM_ERASEBKGND while the veil is on.
    LRESULT (*eraseUnderVeil)(HWND control, SkinListControlRecord& record, WPARAM wParam, LPARAM lParam);
    // WM_PAINT while the veil is on and the control's picture is out of date: its client area over the
    // veiled background, which the paint also publishes; null: the control's own procedure paints.
    LRESULT (*paintOverVeil)(HWND control, SkinListControlRecord& record, const SkinFormRecord& form,
                             WPARAM wParam, LPARAM lParam);
    // The kind's own messages, seen before the procedure's: true, with the result, when answered.
    bool (*answerOwnMessage)(HWND control, SkinListControlRecord& record, const SkinFormRecord& form, UINT message,
                             WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Whether the control now wants the skin's focus mark round its client area.
    bool (*wantsFocusMark)(HWND control);
    // False for a control whose frame is another's (a combo box's list): no ring is drawn round it.
    bool drawsRing;
};

// The erase answers of the kinds: the background mode made transparent and 1 (the paint renders the
// background); the control's own erase; the control's text colour on a transparent background
// (EraseWithTextColour, control_framework.h).
LRESULT EraseTransparently(HWND control, SkinListControlRecord& record, WPARAM wParam, LPARAM lParam);
LRESULT EraseNatively(HWND control, SkinListControlRecord& record, WPARAM wParam, LPARAM lParam);
LRESULT EraseInTextColour(HWND control, SkinListControlRecord& record, WPARAM wParam, LPARAM lParam);

// The control's visible children (a list view's header) left out of a context of its client area:
// they paint themselves. ExcludeChildrenFromClip clamps to a known client size, which a list control
// has not, and would leave them in. Returns the context.
HDC ExcludeOwnChildren(HWND control, HDC dc);

// The client area drawn by `drawItems` into `ground` (a registered memory context of the client area,
// holding what shows behind the items, which this releases) goes onto the control between BeginPaint
// and EndPaint, its children left out, and into the form's back buffer; the record's picture is then
// up to date. The client rectangle is handed to `drawItems`.
void PaintItemsOverGround(HWND control, SkinListControlRecord& record, HDC ground,
                          const std::function<void(const RECT& client)>& drawItems);
