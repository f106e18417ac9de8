#pragma once
// Labels and picture boxes the keyboard reaches (units with kTabStop): they ask for Enter and Space, take
// Enter, Space and (outside a key group) Down as a click at their lower left corner, and draw a focus mark
// round their area while they have the focus: dotted round a text, two-toned round a picture or a colour.
#include <windows.h>

namespace forms {

class Form;
class Unit;

bool IsFocusableLabel(const Unit& unit);
// Before the label's own procedure: true when the message was used up, with its result.
bool HandleFocusableLabel(Form& form, Unit& label, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// After the label's own procedure painted it.
void MarkFocusedLabel(const Unit& label, UINT message);

}  // namespace forms
