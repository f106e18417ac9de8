#pragma once
// Asking a control where one of its items lies, as another program asks (skin/core/item_place_question.h);
// within the control's own process the question can live on the stack.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/core/item_place_question.h"

// The item's rectangle in the control's client coordinates; false when the window does not answer.
inline bool AskItemPlace(HWND window, const std::string& name, RECT& place)
{
    ItemPlaceQuestion question = {};
    lstrcpynA(question.name, name.c_str(), sizeof question.name);
    if (SendMessageA(window, ItemPlaceMessage(), 0, reinterpret_cast<LPARAM>(&question)) != 1)
        return false;
    place = question.place;
    return true;
}

// One question and what it should get: the rectangle, or no answer.
struct ExpectedPlace {
    const char* name;
    bool answered;
    RECT place;
};

inline void ExpectPlaces(HWND window, const std::vector<ExpectedPlace>& cases)
{
    for (const ExpectedPlace& c : cases) {
        SCOPED_TRACE(c.name);
        RECT place = {};
        const bool answered = AskItemPlace(window, c.name, place);
        EXPECT_EQ(answered, c.answered);
        if (answered && c.answered) {
            EXPECT_EQ(place.left, c.place.left);
            EXPECT_EQ(place.top, c.place.top);
            EXPECT_EQ(place.right, c.place.right);
            EXPECT_EQ(place.bottom, c.place.bottom);
        }
    }
}
