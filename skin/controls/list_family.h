#pragma once
// List-type controls: list boxes, list views, tree views, date-time pickers, IP-address fields and the
// list of a simple combo box. They keep their native item painting, but draw it into a memory context
// that already holds what lies behind them under the white veil; the finished picture goes onto the
// control and into the form's back buffer, from which a paint during a form drag copies it back. The
// skin also draws a thin frame in their non-client ring, and lays overlay scroll bars
// (scroll_overlays.h) over the native bars of list boxes, list views and tree views (list_frame.h).
// One procedure serves the six kinds; what each does differently is in its own file (list_parts.h
// names them). UI thread only.
#include <windows.h>

#include <string>

#include "skin/controls/list_control_record.h"
#include "skin/controls/list_parts.h"

// How a WM_PAINT of a list-type control is answered.
enum class ListPaintWay {
    kOverVeil,    // the kind paints its client area over the veiled background (ListKind::paintOverVeil)
    kNative,      // the control's own procedure paints as it would unskinned
    kBackBuffer,  // the last picture is copied back from the form's back buffer
};
// The way for a control of the kind: not dirty, the back buffer; dirty, the kind's own paint while the
// veil is on and the kind has one, natively otherwise.
ListPaintWay ChooseListPaintWay(const ListKind& kind, bool veil, bool dirty);

// The kind of the window class's list-type controls; nullptr for a class that is none.
const ListKind* FindListKind(const std::string& className);

// Registers the direct children of the parent in six passes, one a kind: list boxes, the lists of
// simple combo boxes (not owner-drawn with fixed height), list views (not those with
// LVS_SORTASCENDING; with the veil on their text background becomes transparent), tree views (with
// the veil on their background becomes 0xFF00FF), IP-address fields and date-time pickers. List boxes,
// list views and tree views get both overlays. A control already listed in form `formNumber` is left
// alone; nothing happens while g_skinChildControls is off.
void SkinListControls(int formNumber, HWND parent);

LRESULT CALLBACK ListControlWndProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
