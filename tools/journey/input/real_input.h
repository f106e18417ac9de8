#pragma once
// Input as a person gives it: the pointer moved and clicked at screen points and keys pressed, and text
// pasted from the clipboard as an input method's commit would arrive. Under Wine the input goes through
// the display (the X server's test extension, by the helper bn_x_input: tools/journey/input/x_input_link.h),
// the way a parent's keys and clicks come; SendInput there goes straight to Wine's own queue and skips
// the display, where faults of the keyboard focus show. On Windows, and when asked for, SendInput.
#include <windows.h>

#include <functional>
#include <string>

namespace journey {

enum class MouseButton { Left, Right };

enum class InputWay { SendInput, Display };
// Chooses the way of the whole run (SendInput until then): the display under Wine unless SendInput is
// asked for. False with the reason when the display was to be used and its helper cannot be reached: such
// a run stops, it never falls back to SendInput.
bool StartInput(bool sendInputAsked, std::string& reason);
InputWay CurrentInputWay();
// Why input through the display stopped working during the run (its helper ended, say); empty while it
// works. Input given after that is dropped, and the run is to fail with this reason.
std::string InputFailure();
// How often the display's keyboard focus fell to Wine's desktop since the last call: a window that held
// it went away without handing it on, and keys given then reach no window of the program until the pointer
// moves over one. -1 when the input does not go through the display.
int DisplayFocusFalls();

// Called with the point before every press of a button or turn of the wheel, until set again (empty:
// none). The journey runner waits there until the window at the point takes input.
void SetPressGate(std::function<void(POINT)> gate);

void MovePointer(POINT screen);
// The pointer is moved there first; each press and its release are given to the system at once, one
// after the other, so that nothing can come between them (see ClickAt in real_input.cpp).
void ClickAt(POINT screen, MouseButton button = MouseButton::Left, int clicks = 1);
// Presses the left button at a point, holds it for the given time and lets go (an arrow that repeats).
void HoldAt(POINT screen, int milliseconds);
// Presses the left button at one point, moves the pointer there in steps to another and lets go there.
void DragPointer(POINT from, POINT to);
// Turns the mouse wheel at a point: positive notches away from the user (up), negative towards.
void WheelAt(POINT screen, int notches);
// Presses a key with the given modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU; 0 for none), the whole
// chord given at once (see PressKey in real_input.cpp).
void PressKey(WORD key, WORD modifier = 0, WORD secondModifier = 0);
// Selects all the focused box holds by the keys (Ctrl+End, then Ctrl+Shift+Home), as a person does
// before typing over it.
void SelectAllByKeys();
// Puts GBK text on the clipboard as Unicode text; false when the clipboard could not be set.
bool SetClipboardGbk(const std::string& gbk);
// The same for text that GBK may not hold (a character outside it).
bool SetClipboardText(const std::wstring& text);
// The clipboard's text as GBK (empty when there is none).
std::string ClipboardGbk();
// Pastes GBK text into the focused field with Ctrl+V; the clipboard keeps the text afterwards.
bool PasteText(const std::string& gbk);
// Types plain ASCII letters and digits as key presses.
void TypeAscii(const std::string& text);

}  // namespace journey
