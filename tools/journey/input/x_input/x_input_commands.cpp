/*
 * Turns one command line into the X input events it stands for. ParseCommand reads the verb and
 * collects button or key events in order, and ReadPoint then puts the pointer's motion in front of
 * them, so the move comes before every press. Key codes go through KeysymOfVirtualKey, which maps
 * the letter, digit, number-pad and function-key ranges by offset and looks every other code up in
 * a table. A line fails when its verb is unknown, an argument is missing or out of range, or words
 * are left over.
 */
#include "tools/journey/input/x_input/x_input_commands.h"

#include <X11/keysym.h>

#include <sstream>

namespace xinput {
namespace {

// Windows' virtual-key codes that name no letter or digit, with the key symbol of the same key.
struct NamedKey {
    int virtualKey;
    unsigned long keysym;
};
// The generic Shift, Control and Alt codes give the same symbol as their left-hand codes, so a
// chord holds the left key either way.
constexpr NamedKey kNamedKeys[] = {
    {0x08, XK_BackSpace}, {0x09, XK_Tab},        {0x0C, XK_Clear},       {0x0D, XK_Return},
    {0x10, XK_Shift_L},   {0x11, XK_Control_L},  {0x12, XK_Alt_L},       {0x13, XK_Pause},
    {0x14, XK_Caps_Lock}, {0x1B, XK_Escape},     {0x20, XK_space},       {0x21, XK_Prior},
    {0x22, XK_Next},      {0x23, XK_End},        {0x24, XK_Home},        {0x25, XK_Left},
    {0x26, XK_Up},        {0x27, XK_Right},      {0x28, XK_Down},        {0x2D, XK_Insert},
    {0x2E, XK_Delete},    {0x5B, XK_Super_L},    {0x5C, XK_Super_R},     {0x5D, XK_Menu},
    {0x6A, XK_KP_Multiply}, {0x6B, XK_KP_Add},   {0x6D, XK_KP_Subtract}, {0x6E, XK_KP_Decimal},
    {0x6F, XK_KP_Divide}, {0x90, XK_Num_Lock},   {0x91, XK_Scroll_Lock}, {0xA0, XK_Shift_L},
    {0xA1, XK_Shift_R},   {0xA2, XK_Control_L},  {0xA3, XK_Control_R},   {0xA4, XK_Alt_L},
    {0xA5, XK_Alt_R},     {0xBA, XK_semicolon},  {0xBB, XK_equal},       {0xBC, XK_comma},
    {0xBD, XK_minus},     {0xBE, XK_period},     {0xBF, XK_slash},       {0xC0, XK_grave},
    {0xDB, XK_bracketleft}, {0xDC, XK_backslash}, {0xDD, XK_bracketright}, {0xDE, XK_apostrophe},
};

bool ReadButton(std::istringstream& in, unsigned& button, std::string& reason)
{
    std::string name;
    in >> name;
    // A missing word reads as empty and fails here like any unknown name, with the word quoted in
    // the reason.
    if (name == "left")
        button = 1;
    else if (name == "right")
        button = 3;
    else {
        reason = "no button \"" + name + "\" (left or right)";
        return false;
    }
    return true;
}

// The point every pointer command ends with; the pointer goes there first.
bool ReadPoint(std::istringstream& in, std::vector<FakeEvent>& events, std::string& reason)
{
    FakeEvent motion;
    if (!(in >> motion.x >> motion.y)) {
        reason = "no point (x y)";
        return false;
    }
    // Inserted at the front rather than appended, so the motion comes before the buttons the
    // caller has already added: "click left 2 10 20" gives motion, down, up, down, up.
    events.insert(events.begin(), motion);
    return true;
}

void AddButton(std::vector<FakeEvent>& events, unsigned button, bool down)
{
    FakeEvent event;
    event.kind = FakeEvent::Kind::Button;
    event.button = button;
    event.down = down;
    events.push_back(event);
}

void AddKey(std::vector<FakeEvent>& events, unsigned long keysym, bool down)
{
    FakeEvent event;
    event.kind = FakeEvent::Kind::Key;
    event.keysym = keysym;
    event.down = down;
    events.push_back(event);
}

bool ParseChord(std::istringstream& in, std::vector<FakeEvent>& events, std::string& reason)
{
    std::vector<unsigned long> keys;
    std::string word;
    while (in >> word) {
        size_t used = 0;
        int virtualKey = -1;
        try {
            // Base 0 takes decimal, 0x hexadecimal and a leading 0 as octal. No digits or an
            // out-of-range value throws and leaves used at 0, and trailing text such as "17a"
            // stops short of the word's end; both fail the check below.
            virtualKey = std::stoi(word, &used, 0);
        } catch (...) {
            used = 0;
        }
        if (used != word.size()) {
            reason = "no key code \"" + word + "\"";
            return false;
        }
        const unsigned long keysym = KeysymOfVirtualKey(virtualKey);
        if (!keysym) {
            reason = "no key of the display for the virtual key " + word;
            return false;
        }
        keys.push_back(keysym);
    }
    if (keys.empty()) {
        reason = "a chord without keys";
        return false;
    }
    // With keys 17 16 65 (Ctrl, Shift, A) this gives Ctrl down, Shift down, A down, A up, Shift
    // up, Ctrl up.
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        AddKey(events, keys[i], true);
    AddKey(events, keys.back(), true);
    AddKey(events, keys.back(), false);
    // Starts after the last key and counts down to the first; with a single key the loop does not
    // run.
    for (size_t i = keys.size() - 1; i-- > 0;)
        AddKey(events, keys[i], false);
    return true;
}

}  // namespace

unsigned long KeysymOfVirtualKey(int virtualKey)
{
    // Letters give lower-case symbols, so Shift has to be named in the chord to get a capital.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return XK_a + static_cast<unsigned long>(virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return XK_0 + static_cast<unsigned long>(virtualKey - '0');
    if (virtualKey >= 0x60 && virtualKey <= 0x69)  // the number pad's digits
        return XK_KP_0 + static_cast<unsigned long>(virtualKey - 0x60);
    if (virtualKey >= 0x70 && virtualKey <= 0x87)  // F1 to F24
        return XK_F1 + static_cast<unsigned long>(virtualKey - 0x70);
    for (const NamedKey& key : kNamedKeys)
        if (key.virtualKey == virtualKey)
            return key.keysym;
    // Zero means no symbol, and ParseChord rejects the line on it.
    return 0;
}

bool ParseCommand(const std::string& line, std::vector<FakeEvent>& events, std::string& reason)
{
    events.clear();
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    bool parsed = false;
    if (verb == "move") {
        parsed = ReadPoint(in, events, reason);
    } else if (verb == "click") {
        unsigned button = 0;
        int count = 0;
        if (!ReadButton(in, button, reason))
            return false;
        if (!(in >> count) || count < 1 || count > 3) {
            reason = "a click wants 1 to 3 presses";
            return false;
        }
        for (int i = 0; i < count; ++i) {
            AddButton(events, button, true);
            AddButton(events, button, false);
        }
        parsed = ReadPoint(in, events, reason);
    } else if (verb == "press" || verb == "release") {
        unsigned button = 0;
        if (!ReadButton(in, button, reason))
            return false;
        AddButton(events, button, verb == "press");
        parsed = ReadPoint(in, events, reason);
    } else if (verb == "wheel") {
        int notches = 0;
        if (!(in >> notches) || notches == 0) {
            reason = "a turn of the wheel wants a number of notches other than 0";
            return false;
        }
        // Positive notches press X button 4 and negative ones button 5, with one press and release
        // per notch: "wheel -2 5 5" gives motion, then 5 down, up, down, up.
        for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
            AddButton(events, notches > 0 ? 4 : 5, true);
            AddButton(events, notches > 0 ? 4 : 5, false);
        }
        parsed = ReadPoint(in, events, reason);
    } else if (verb == "chord") {
        parsed = ParseChord(in, events, reason);
    } else {
        reason = "no command \"" + verb + "\"";
        return false;
    }
    if (!parsed)
        return false;
    std::string rest;
    // A chord reads every word as a key, so for chords this check never finds anything left over.
    if (in >> rest) {
        reason = "more than the command takes: \"" + rest + "\"";
        return false;
    }
    return true;
}

}  // namespace xinput
