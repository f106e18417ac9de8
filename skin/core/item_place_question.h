#pragma once
// A question any program may ask a control that draws its items itself, as an accessibility tool asks
// a tab control with TCM_GETITEMRECT: where does the item with this name show? The navigation bar and
// the tab strip answer for their items by caption, the group list for its rows and entries by caption,
// a scroll bar for its arrows, a skinned form for its caption buttons by their tips and for the free
// part of its caption band; the navigation bar also for the item it shows as chosen.
//
// The asker registers the message by kItemPlaceMessageName, writes an ItemPlaceQuestion holding the
// name into memory of the control's process and sends the message with that memory's address as
// lParam. A control with such an item writes the item's rectangle, in the control's client
// coordinates, into `place` and returns 1; any other window returns 0. The layout is the same in 32-
// and 64-bit programs.
#include <windows.h>

#include <cstring>
#include <string>

inline constexpr char kItemPlaceMessageName[] = "BabyName.ItemPlace";
inline constexpr int kItemNameCapacity = 64;

struct ItemPlaceQuestion {
    char name[kItemNameCapacity];  // GBK, ended by a zero
    RECT place;                    // the answer
};

// The names of the parts that show no text.
inline constexpr char kScrollUpArrowName[] = "上箭头";
inline constexpr char kScrollDownArrowName[] = "下箭头";
// The caption band left of the caption buttons.
inline constexpr char kCaptionBandName[] = "标题栏";
// The item a navigation bar shows as chosen (checked), whatever its caption; an empty rectangle when
// it shows none.
inline constexpr char kCheckedItemName[] = "选中项";

inline UINT ItemPlaceMessage()
{
    static const UINT message = RegisterWindowMessageA(kItemPlaceMessageName);
    return message;
}

// The question a message carries; null when the message is another one.
inline ItemPlaceQuestion* AskedItemPlace(UINT message, LPARAM lParam)
{
    if (lParam == 0 || message != ItemPlaceMessage())
        return nullptr;
    return reinterpret_cast<ItemPlaceQuestion*>(lParam);
}

// Whether the question names this item; a name without its ending zero names nothing.
inline bool AsksFor(const ItemPlaceQuestion& question, const std::string& name)
{
    const void* end = std::memchr(question.name, 0, sizeof question.name);
    return end && !name.empty() && name == question.name;
}

// Writes the answer; the result is the message's.
inline LRESULT AnswerItemPlace(ItemPlaceQuestion& question, const RECT& place)
{
    question.place = place;
    return 1;
}
