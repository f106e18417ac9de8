#pragma once
// Where the main window opens: at its designed place, or cascaded from it when another copy of the
// program already shows its main window there.
namespace forms {
class Form;
}  // namespace forms

// Moves the window, not yet shown, down and to the right of its designed place by a caption's height at
// a time while another copy's main window lies there, as far as the work area holds it whole; where no
// such place is free it stays at its designed place. The first copy keeps its place.
void PlaceClearOfOtherCopies(forms::Form& window);
