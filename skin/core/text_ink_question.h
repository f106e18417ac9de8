#pragma once
// A question any program may ask a skinned form about one of its controls, as a tool that checks
// contrast would: where did the skin last draw text on the control, and in which colour? The asker
// registers the message by kTextInkMessageName, writes a TextInkQuestion naming the control into
// memory of the form's process and sends the message to the form with that memory's address as
// lParam. The form writes up to kMostTextInks boxes (the control's client coordinates) with the colour
// of each and returns 1; any other window returns 0. The layout is the same in 32- and 64-bit
// programs.
#include <windows.h>

#include <cstdint>

inline constexpr char kTextInkMessageName[] = "BabyName.TextInk";
inline constexpr int kMostTextInks = 16;

struct TextInk {
    RECT box;
    uint32_t colour;  // COLORREF
};

struct TextInkQuestion {
    uint64_t control;  // the control's window handle
    int32_t count;     // the answer: how many boxes follow
    TextInk inks[kMostTextInks];
};

inline UINT TextInkMessage()
{
    static const UINT message = RegisterWindowMessageA(kTextInkMessageName);
    return message;
}

// The question a message carries; null when the message is another one.
inline TextInkQuestion* AskedTextInk(UINT message, LPARAM lParam)
{
    if (lParam == 0 || message != TextInkMessage())
        return nullptr;
    return reinterpret_cast<TextInkQuestion*>(lParam);
}
