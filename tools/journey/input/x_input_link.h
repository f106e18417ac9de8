#pragma once
// The link to bn_x_input, the host's program that gives the display input through the X server's test
// extension (tools/journey/input/x_input/): under Wine a Windows program starts a Unix program as any other,
// and the helper connects back to a port this process listens on at 127.0.0.1. One command a line, each
// answered once the display has taken its input (tools/journey/input/x_input/x_input_commands.h).
#include <windows.h>
#include <winsock.h>

#include <string>

namespace journey {

// True when this process runs under Wine.
bool RunsUnderWine();

class XInputLink {
public:
    XInputLink() = default;
    XInputLink(const XInputLink&) = delete;
    XInputLink& operator=(const XInputLink&) = delete;
    ~XInputLink();

    // Starts the helper (its host path) and waits until it says it is ready; false with the reason.
    bool Start(const std::string& helperPath, std::string& reason);
    // Sends a command and waits for its answer; false with the helper's reason or the connection's. What
    // the answer says after its "ok" goes to `said` when given.
    bool Command(const std::string& line, std::string& reason, std::string* said = nullptr);

private:
    bool ReadLine(std::string& line, int milliseconds, std::string& reason);

    SOCKET connection_ = INVALID_SOCKET;
    std::string pending_;
    bool started_ = false;
};

}  // namespace journey
