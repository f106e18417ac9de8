#pragma once
// The window procedure of every skinned form. It sees each message of the form before the form's own
// procedure (kept in kPropReplacedProc): it keeps the frame state of the form's record, rebuilds the
// frame picture when it is marked dirty and otherwise copies it, hands child controls brushes cut from
// the painted background, and passes on everything it does not answer itself.
#include <windows.h>

LRESULT CALLBACK SkinFormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Chooses the effect the form plays when it is asked to close: 0 none, 1 shrink-and-fade (others play
// nothing). False, with nothing changed, when the window is not a skinned form.
bool SetFormCloseEffect(HWND window, int effect);
// A question the form asks before it plays its close effect and decides about the close (the user may
// still want it open): when it answers false the form stays as it is. Null asks nothing. False when the
// window is not a skinned form. The end of the session closes the form too: WM_QUERYENDSESSION asks the
// same question, and a form whose window is to stay refuses the end. While one question waits for its
// answer, any other asking is refused (the window stays): the answer to the first decides.
bool SetFormCloseQuestion(HWND window, bool (*question)(HWND form));
// Before the program itself ends the session (a shutdown it was told to make): the close question of
// every skinned form that has one, as the end of the session asks it. False as soon as one of them
// wants its window kept.
bool AskFormsBeforeSessionEnds();

// Copies form `formNumber`'s frame picture onto the form around its visible children: onto `dc` (which
// stays the caller's, a paint DC included), or onto a DC taken and released here when none is given or
// the form was just shown.
void BlitFrameBuffer(int formNumber, HDC dc);
// Marks the form's visible list views dirty and invalidates them (after a restore from an icon).
void RefreshListViews(HWND formWindow);
