#pragma once
// The main window's pictures worked out while its windows are made: the built-in skin decoded, sampled
// and faded, its layer of the first frame drawn, and the navigation bar's pictures decoded into the
// skin's kept pictures. Under Wine the windows' making mostly waits on the window server, so another
// thread does this meanwhile. What a start worked out is kept in a file for the next start, which takes
// it from there instead. GDI+ must have started.
#include <functional>
#include <string>

#include "runtime/file_path.h"
#include "skin/forms/skin_appearance.h"

// Starts the work on a thread of its own, for a window whose client area is that large (its first
// frame); does nothing when it runs already. When `keptFile` holds what an earlier start of this build
// worked out on this day for that size, the pictures are taken from it and none is worked out.
// `beside`, when given, is more of the start-up's work for the same thread, run once the frame's picture
// layer is ready.
void StartPreparingMainWindowPictures(int windowWidth, int windowHeight, std::function<void()> beside = {},
                                      const FilePath& keptFile = {});
// The built-in skin as the main window applies it at every start, waited for when the work was
// started, else worked out here.
PreparedSkin TakeMainWindowSkin();
// Writes what this start worked out, with the small pictures its first paint decoded, to the file named
// at the start, for the next start; nothing when the pictures came from that file or no file was named.
// Call once the first paint is over. False when nothing was written.
bool KeepMainWindowPicturesForNextStart();
// Waits for the thread to end (it ends on its own soon); call before GDI+ shuts down.
void FinishPreparingMainWindowPictures();
// The theme colour every start applies with the built-in skin picture.
inline constexpr unsigned long kMainThemeColour = 0x51AE51;

// The skin every start applies: the built-in picture faded into the base colour on the left and at the
// bottom, in the main window's theme colour.
SkinPicture MainWindowSkin();
