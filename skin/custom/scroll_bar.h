#pragma once
// The self-drawn vertical scroll bar: up arrow, track, thumb and down arrow in the skin's theme
// colour, with auto-repeat while an arrow or the track is held (a 10 ms timer, id 1, on its window from
// creation to WM_NCDESTROY), thumb dragging, the wheel and a hover look. Every scroll action is
// reported to one handler with (window, position).
//
// Stand-alone, the bar is a child window of its own and paints itself. Embedded, it is a 17-pixel strip
// at the right edge of a host that draws itself (the group list): the bar subclasses the host first,
// so the host's procedure sees every message first and passes it on, and the host hands the bar its
// back buffer to draw into. Detached, it draws into a context its owner hands over, at the embedded
// strip's place in window coordinates, and copies the strip through the window DC. The record is a
// ScrollBarRecord of g_scrollBars (scroll_bar_record.h); the class object is in scroll_bar_object.h,
// apart, so that a record can embed it.
#include <windows.h>

#include "skin/core/window_props.h"
#include "skin/custom/scroll_bar_object.h"
#include "skin/custom/scroll_bar_painting.h"
#include "skin/custom/scroll_bar_parts.h"

LRESULT CALLBACK ScrollBarWindowProcThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// One scroll action: `argument` is the mouse lParam of a drag, the direction (0 up, 1 down) of a page
// or wheel notch. Repaints and calls the handler.
void ApplyScrollAction(HWND window, LPARAM argument, int action);
// Thumb, up, down, then the whole bar (the track); every edge belongs to its part.
int HitTestScrollPart(HWND window, int x, int y);
// Repaints the bar for the part under the mouse, unless it moved from the track to the track.
void SetScrollHoverPart(HWND window, int part);
void BeginThumbDrag(HWND window, LPARAM position);
// From WM_NCDESTROY: the frame's detach for g_scrollBars.
void DetachScrollBar(HWND window);

