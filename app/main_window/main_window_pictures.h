#pragma once
// The main window's pictures worked out while its windows are made: the built-in skin decoded, sampled
// and faded, its layer of the first frame drawn, and the navigation bar's pictures decoded into the
// skin's kept pictures. Under Wine the windows' making mostly waits on the window server, so another
// thread does this meanwhile. GDI+ must have started.
#include <functional>

#include "skin/core/skin_appearance.h"

// Starts the work on a thread of its own, for a window whose client area is that large (its first
// frame); does nothing when it runs already. `beside`, when given, is more of the start-up's work for
// the same thread, run once the frame's picture layer is drawn.
void StartPreparingMainWindowPictures(int windowWidth, int windowHeight, std::function<void()> beside = {});
// The built-in skin as the main window applies it at every start, waited for when the work was
// started, else worked out here.
PreparedSkin TakeMainWindowSkin();
// Waits for the thread to end (it ends on its own soon); call before GDI+ shuts down.
void FinishPreparingMainWindowPictures();
// The theme colour every start applies with the built-in skin picture.
inline constexpr unsigned long kMainThemeColour = 0x51AE51;

// The skin every start applies: the built-in picture faded into the base colour on the left and at the
// bottom, in the main window's theme colour.
SkinPicture MainWindowSkin();
