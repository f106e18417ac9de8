#pragma once
// The caption buttons by the keyboard. F10, or Alt pressed alone, takes the keyboard to the caption
// buttons of a skinned form, as it takes it to a menu bar: the first button lights up with a focus
// mark, the arrows (Home, End) move along the strip, Enter or Space press the button as a click does,
// and Escape, F10 or Alt again give the keyboard back to the control that had it. Tab, or a click
// elsewhere, leaves the buttons for that control's next.
#include <windows.h>

#include "skin/core/skin_form_record.h"

// WM_SYSCOMMAND SC_KEYMENU without a character (F10 or Alt alone): true when the form used it.
bool OnCaptionKeyMenu(HWND window, SkinFormRecord& form, int formNumber);
// The form's answer to WM_GETDLGCODE while the keyboard is on its buttons: every key is its own.
bool AnswerCaptionKeysDialogCode(const SkinFormRecord& form, LRESULT& result);
// WM_KEYDOWN on the form while the keyboard is on its buttons: true when the key was used (the press of
// a button may have destroyed the form).
bool OnCaptionKey(HWND window, int formNumber, WPARAM key);
// WM_KILLFOCUS of the form: the keyboard has left the buttons.
void OnCaptionKeysFocusLost(SkinFormRecord& form, int formNumber);
