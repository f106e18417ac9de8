#pragma once
// The commands the journeys and the explorer send to bn_x_input, one line each, and the X input each
// stands for. Points are the Windows program's screen points; keys are Windows virtual-key codes.
//   move X Y                  the pointer to the point
//   click left|right N X Y    the pointer to the point, then N presses each with its release
//   press left|right X Y      the pointer to the point, then the button pressed (held until released)
//   release left|right X Y    the pointer to the point, then the button released
//   wheel N X Y               the pointer to the point, then N notches of the wheel (up when N > 0)
//   chord KEY... KEY          the keys before the last pressed in order, the last pressed and released,
//                             then the others released in the opposite order
// A command's input goes to the display at once, so that nothing of the display comes between a press
// and its release.
#include <string>
#include <vector>

namespace xinput {

struct FakeEvent {
    enum class Kind { Motion, Button, Key };
    Kind kind = Kind::Motion;
    int x = 0;
    int y = 0;
    unsigned button = 0;       // X's button number: 1 left, 3 right, 4 wheel up, 5 wheel down
    unsigned long keysym = 0;  // X's key symbol
    bool down = false;
};

// The X key symbol a Windows virtual-key code stands for on a US keyboard; 0 for one it has none for.
unsigned long KeysymOfVirtualKey(int virtualKey);

// The events a command line stands for; false with the reason for a line that is no command.
bool ParseCommand(const std::string& line, std::vector<FakeEvent>& events, std::string& reason);

}  // namespace xinput
