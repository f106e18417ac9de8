#pragma once
// The record of a skinned list-type control (list box, list of a simple combo box, list view, tree
// view, IP-address field, date-time picker), one per control in its form's list of them, reached
// through FormControls(form, kListControls); the list family (list_family.h) registers the six kinds
// and paints them. List boxes, list views and tree views carry two skin-drawn scroll bars laid over
// their native ones (scroll_overlays.h); those windows belong to the form too (0 when absent).
#include <windows.h>

#include <commctrl.h>

#include "skin/controls/scroll_overlay_parts.h"
#include "skin/core/form_control_lists.h"

struct ListKind;

// What an overlay scroll bar showed when its owner last painted it: the owner's native bar, the
// overlay's place and what it was drawn over. Two equal states give the same picture.
struct OverlayState {
    bool painted = false;  // false: nothing known, the next paint is due
    RECT place = {};       // the overlay's window rectangle on the screen
    int minimum = 0, maximum = 0, page = 0, position = 0;
    COLORREF theme = 0;
    int framePaints = 0;  // of the owning form
};

// What a list control's ring (its frame around the client area) was last painted with: its place,
// looks and what lies behind it. Two equal states give the same pixels.
struct ListRingState {
    bool painted = false;  // false: nothing known, the next paint is due
    RECT place = {};       // the control's window rectangle on the screen
    RECT client = {};
    bool hot = false, focused = false, veil = false, frameEffect = false;
    int veilAlpha = 0;
    COLORREF theme = 0;
    int framePaints = 0;  // of the owning form
};

struct SkinListControlRecord {
    HWND hwnd = nullptr;
    const ListKind* kind = nullptr;  // which of the six (list_parts.h), given at registration
    HWND verticalScrollBar = nullptr;
    HWND horizontalScrollBar = nullptr;
    // The next paint renders the control afresh instead of copying it from the form's back buffer.
    bool dirty = true;
    WNDPROC previousProc = nullptr;  // also in kPropReplacedProc
    bool focused = false;
    bool hot = false;
    bool arrowKeyDown = false;  // from an arrow key's WM_KEYDOWN to the next WM_KEYUP
    bool hoverSeen = false;     // WM_MOUSEHOVER came since the mouse entered
    ScrollBarParts verticalParts = {};
    ScrollBarParts horizontalParts = {};
    OverlayState verticalShown;
    OverlayState horizontalShown;
    ListRingState ringShown;
    // A list view's own text colour: rows are drawn in it while it stands out from the veil behind
    // them, else in black or white.
    COLORREF wantedTextColour = CLR_INVALID;
    // The control has drawn its client area once. A list view's first paint lays out its rows and
    // sets its scroll bars again, and the system then draws the bars over the overlays.
    bool clientPainted = false;
    // The last paint marked the list view as having the focus with no row that shows it.
    bool focusMarkShown = false;
};

inline void MarkListControlStale(SkinListControlRecord& list)
{
    list.dirty = true;
}

inline const FormControlKind<SkinListControlRecord> kListControls{
    {SetFormNumberWithOverlays<SkinListControlRecord>, nullptr, MarkListControlStale}};
