#pragma once
// The selected rows of the skinned list views, shown as a band across the whole row as the system
// shows a full-row selection: in the theme colour while the list has the focus, a muted shade of the
// background while it has not. The lists draw their rows straight onto the skin's background (no text
// background of their own), where the system would draw the selection only behind each cell's text.
// The band comes through the lists' custom-draw notification, which reaches their parent.
#include <windows.h>

// Answers NM_CUSTOMDRAW of a skinned list view (lParam of the parent's WM_NOTIFY): true, with the
// result for the list, when the notification is one; false for anything else.
bool AnswerListCustomDraw(LPARAM lParam, LRESULT& result);

// The band over a row of the picture in `dc` (its row rectangle), and the colour the row's text takes
// on it: the wanted colour while it stands out from the band, else one that does.
COLORREF PaintSelectionBand(HDC dc, const RECT& row, bool focused, COLORREF wantedText);
