#pragma once
// Checks that the text the skin draws stands out from what lies behind it, read off the screen as a
// person reads it (screen_ink.h): captions, navigation labels, the input group's labels and boxes,
// list rows, links and the side list's row arrows. Each check waits until its window has painted.
#include <string>

#include "tools/journey/runner/journey_runner.h"

namespace journey {

// The title in the caption band of the window.
Step TitleReadable(const std::string& caption, const std::string& name);
// The captions of the main window's eight navigation items, the highlighted one among them.
Step NavLabelsReadable(const std::string& name);
// The texts of the main window's input group: labels, the surname box, the drop-down boxes' faces,
// check and radio boxes and buttons.
Step InputTextReadable(const std::string& name);
// The top five rows in view of the n-th visible list of the window.
Step ListTextReadable(const std::string& caption, int list, const std::string& name);
// The n-th visible list's scroll bars show the skin's bars, not the system's.
Step ListBarsSkinned(const std::string& caption, int list, const std::string& name);
// Two lists of the window lie on one ground (the skin's), neither on a white of its own: the
// commonest colours inside them are alike.
Step ListsShareGround(const std::string& caption, int list, int other, const std::string& name);
// Every link the window shows.
Step LinksReadable(const std::string& caption, const std::string& name);
// The arrows of the side list's rows in view on 趣味工具.
Step SideListArrowsReadable(const std::string& name);
// The open help menu lies beside or below 使用帮助, not over it, and wholly on the screen.
Step HelpMenuBesideItsLabel(const std::string& name);

}  // namespace journey
