// bn_x_input PORT: the journeys' and the explorer's input through the X server's test extension, the way
// a parent's keys and clicks reach a program under Wine (input a Windows program sends with SendInput
// goes straight to Wine's own queue and skips the display). The Windows tool starts it (Wine starts a Unix
// program as any other) with the port it listens on at 127.0.0.1; this program connects, opens the display
// of its environment, says "ready" (or "error <why>"), then carries out one command a line
// (x_input_commands.h), answering "ok" once the display has taken the input, or "error <why>". Points
// are the Windows screen's: Wine's virtual desktop, when there is one, lies somewhere on the display. The
// question "focus-falls" is answered "ok N": the times the display's keyboard focus fell to Wine's desktop
// since it was last asked. It ends when the connection closes.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/journey/input/x_input/x_input_commands.h"

namespace {

bool g_xFailed = false;

int NoteXError(Display*, XErrorEvent*)
{
    g_xFailed = true;
    return 0;
}

bool SendLine(int connection, const std::string& line)
{
    const std::string text = line + "\n";
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The next line from the connection, without its end; false once it closes.
bool ReadLine(int connection, std::string& pending, std::string& line)
{
    for (;;) {
        const size_t end = pending.find('\n');
        if (end != std::string::npos) {
            line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        char buffer[512];
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        pending.append(buffer, static_cast<size_t>(n));
    }
}

// Wine's virtual desktop on the display (the window of Wine's explorer.exe that shows), or none when Wine
// has no desktop of its own. Its corner is the Windows screen's origin. Its focus events are watched: the
// display's keyboard focus falls to the desktop itself when the window that held it goes without handing
// it on, and keys given then reach no window of the program.
struct Desktop {
    Window window = 0;
    int falls = 0;  // the focus fell to the desktop this often since it was last asked
};

Window FindDesktop(Display* display)
{
    const Window root = DefaultRootWindow(display);
    Window rootReturn = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XClassHint hint = {};
        if (!XGetClassHint(display, children[i], &hint))
            continue;
        const bool explorer = hint.res_name && std::strcmp(hint.res_name, "explorer.exe") == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        XWindowAttributes attributes = {};
        if (explorer && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.width > 1)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

// Finds the desktop again (Wine may have made a new one) and watches its focus events.
void Survey(Display* display, Desktop& desktop)
{
    const Window now = FindDesktop(display);
    if (now && now != desktop.window)
        XSelectInput(display, now, FocusChangeMask);
    desktop.window = now;
}

// Counts the times the focus fell to the desktop among the events the display has sent so far.
void TakeFocusEvents(Display* display, Desktop& desktop)
{
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        const int detail = event.xfocus.detail;
        if (event.type == FocusIn && event.xfocus.window == desktop.window &&
            (detail == NotifyAncestor || detail == NotifyInferior || detail == NotifyNonlinear))
            ++desktop.falls;
    }
}

// Gives the display the command's input; false with the reason when it could not. Every key is looked up
// before any is pressed, so that a chord the display cannot give leaves no key held.
bool Carry(Display* display, const Desktop& desktop, const std::vector<xinput::FakeEvent>& events, std::string& reason)
{
    std::vector<KeyCode> codes;
    for (const xinput::FakeEvent& event : events) {
        if (event.kind != xinput::FakeEvent::Kind::Key)
            continue;
        const KeyCode code = XKeysymToKeycode(display, event.keysym);
        if (!code) {
            reason = "the display has no key for the key symbol " + std::to_string(event.keysym);
            return false;
        }
        codes.push_back(code);
    }
    int originX = 0, originY = 0;
    Window child = 0;
    if (desktop.window)
        XTranslateCoordinates(display, desktop.window, DefaultRootWindow(display), 0, 0, &originX, &originY, &child);
    g_xFailed = false;
    size_t key = 0;
    for (const xinput::FakeEvent& event : events) {
        switch (event.kind) {
        case xinput::FakeEvent::Kind::Motion:
            XTestFakeMotionEvent(display, -1, originX + event.x, originY + event.y, CurrentTime);
            break;
        case xinput::FakeEvent::Kind::Button:
            XTestFakeButtonEvent(display, event.button, event.down ? True : False, CurrentTime);
            break;
        case xinput::FakeEvent::Kind::Key:
            XTestFakeKeyEvent(display, codes[key++], event.down ? True : False, CurrentTime);
            break;
        }
    }
    XSync(display, False);
    if (g_xFailed) {
        reason = "the display refused the input";
        return false;
    }
    return true;
}

int Connect(const char* portText)
{
    char* end = nullptr;
    const long port = std::strtol(portText, &end, 10);
    if (!end || *end || port <= 0 || port > 65535)
        return -1;
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connection < 0)
        return -1;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bn_x_input PORT\n");
        return 2;
    }
    const int connection = Connect(argv[1]);
    if (connection < 0) {
        std::fprintf(stderr, "bn_x_input: no connection to 127.0.0.1:%s\n", argv[1]);
        return 1;
    }
    XSetErrorHandler(NoteXError);
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        SendLine(connection, std::string("error the display ") + (name ? name : "(DISPLAY is not set)") +
                                 " could not be opened");
        return 1;
    }
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        SendLine(connection, "error the display has no XTEST extension");
        return 1;
    }
    if (!SendLine(connection, "ready"))
        return 1;
    Desktop desktop;
    Survey(display, desktop);
    std::string pending, line;
    while (ReadLine(connection, pending, line)) {
        Survey(display, desktop);
        TakeFocusEvents(display, desktop);
        std::string answer = "ok";
        if (line == "focus-falls") {
            // The question of the focus: how often it fell to the desktop since last asked.
            answer += " " + std::to_string(desktop.falls);
            desktop.falls = 0;
        } else {
            std::vector<xinput::FakeEvent> events;
            std::string reason;
            if (!xinput::ParseCommand(line, events, reason) || !Carry(display, desktop, events, reason))
                answer = "error " + reason;
        }
        if (!SendLine(connection, answer))
            break;
    }
    XCloseDisplay(display);
    close(connection);
    return 0;
}
