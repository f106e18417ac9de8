/*
 * Checks the helper's command parsing: ParseCommand turns one text line into a list of FakeEvent,
 * and KeysymOfVirtualKey maps a Windows virtual-key code to an X key symbol. Describe prints a
 * list of events as short tokens, so that each test compares whole sequences as strings.
 */
#include "tools/journey/input/x_input/x_input_commands.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

using xinput::FakeEvent;

// Tokens are separated by single spaces: "to(x,y)" for a motion, "bN"/"BN" for button N
// pressed/released, and "kN"/"KN" for key symbol N pressed/released.
std::string Describe(const std::vector<FakeEvent>& events)
{
    std::string text;
    for (const FakeEvent& e : events) {
        if (!text.empty())
            text += ' ';
        switch (e.kind) {
        case FakeEvent::Kind::Motion:
            text += "to(" + std::to_string(e.x) + "," + std::to_string(e.y) + ")";
            break;
        case FakeEvent::Kind::Button:
            text += (e.down ? "b" : "B") + std::to_string(e.button);
            break;
        case FakeEvent::Kind::Key:
            text += (e.down ? "k" : "K") + std::to_string(e.keysym);
            break;
        }
    }
    return text;
}

// Builds one key token in the same form as Describe, so expectations can be written from the X key
// symbol constants.
std::string Key(bool down, unsigned long keysym)
{
    return (down ? "k" : "K") + std::to_string(keysym);
}

// The pointer always goes to the point before any button, and every press has its release inside the
// same command (nothing of the display may come between them).
TEST(XInputCommands, PointerCommandsMoveFirstAndPairEachPress)
{
    const struct {
        const char* line;
        const char* events;
    } cases[] = {
        {"move 10 20", "to(10,20)"},
        {"click left 1 5 6", "to(5,6) b1 B1"},
        {"click right 2 -3 700", "to(-3,700) b3 B3 b3 B3"},
        {"press left 1 2", "to(1,2) b1"},
        {"release left 1 2", "to(1,2) B1"},
        {"wheel 2 30 40", "to(30,40) b4 B4 b4 B4"},
        {"wheel -1 30 40", "to(30,40) b5 B5"},
    };
    for (const auto& c : cases) {
        std::vector<FakeEvent> events;
        std::string reason;
        ASSERT_TRUE(xinput::ParseCommand(c.line, events, reason)) << c.line << ": " << reason;
        EXPECT_EQ(Describe(events), c.events) << c.line;
    }
}

// A chord holds its modifiers around the key, let go of in the opposite order (Ctrl+Shift+Home).
TEST(XInputCommands, ChordHoldsModifiersAroundTheKey)
{
    std::vector<FakeEvent> events;
    std::string reason;
    // Arguments may be hexadecimal (0x11) or decimal (27); the last one is the key, and those
    // before it are modifiers pressed in order.
    ASSERT_TRUE(xinput::ParseCommand("chord 0x11 0x10 0x24", events, reason)) << reason;
    EXPECT_EQ(Describe(events), Key(true, XK_Control_L) + " " + Key(true, XK_Shift_L) + " " + Key(true, XK_Home) + " " +
                                    Key(false, XK_Home) + " " + Key(false, XK_Shift_L) + " " + Key(false, XK_Control_L));
    // The same vector is reused without clearing, so this expects ParseCommand to replace its
    // contents rather than append to them.
    ASSERT_TRUE(xinput::ParseCommand("chord 27", events, reason)) << reason;
    EXPECT_EQ(Describe(events), Key(true, XK_Escape) + " " + Key(false, XK_Escape));
}

TEST(XInputCommands, VirtualKeysOfTheJourneysHaveKeys)
{
    const struct {
        int virtualKey;
        unsigned long keysym;
    } cases[] = {
        {'A', XK_a},           {'Z', XK_z},         {'0', XK_0},       {'9', XK_9},         {0x0D, XK_Return},
        {0x09, XK_Tab},        {0x1B, XK_Escape},   {0x12, XK_Alt_L},  {0x11, XK_Control_L}, {0x10, XK_Shift_L},
        {0x79, XK_F10},        {0x73, XK_F4},       {0x21, XK_Prior},  {0x22, XK_Next},     {0x5D, XK_Menu},
        {0x2E, XK_Delete},     {0x08, XK_BackSpace}, {0x20, XK_space}, {0xBD, XK_minus},    {0x60, XK_KP_0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xinput::KeysymOfVirtualKey(c.virtualKey), c.keysym) << c.virtualKey;
    EXPECT_EQ(xinput::KeysymOfVirtualKey(0x07), 0u);  // no key has this code
}

// A line that is no command is refused with its reason.
TEST(XInputCommands, RefusesWhatIsNoCommand)
{
    // Refused cases include an unknown verb, too few or non-numeric arguments, an unknown button
    // name, a click count of 0, an extra argument, zero wheel notches, a chord with no key, an
    // unmapped key code, and a key given by name.
    const char* lines[] = {
        "",           "jump 1 2",          "move 1",           "move a b",       "click middle 1 1 1",
        "click left 0 1 1", "click left 1 1 1 9", "wheel 0 1 1", "chord",          "chord 0x07",
        "chord Tab",
    };
    for (const char* line : lines) {
        std::vector<FakeEvent> events;
        std::string reason;
        EXPECT_FALSE(xinput::ParseCommand(line, events, reason)) << line;
        // Every refusal must also say why.
        EXPECT_FALSE(reason.empty()) << line;
    }
}

}  // namespace
