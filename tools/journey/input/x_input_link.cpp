/*
 * Drives the host's X input helper from a Windows process under Wine. Start checks the helper
 * exists through its Z: path, starts Winsock, listens on a loopback port the system picks, and
 * launches the helper with that port. It then accepts the helper's single connection and waits for
 * its "ready" line. Command then sends one line and waits for an "ok…" or "error…" answer. Both
 * use ReadLine, which buffers partial reads in pending_ under a deadline.
 */
#include "tools/journey/input/x_input_link.h"

namespace journey {
namespace {

// The helper starts, opens its display and connects within this time, also on a loaded machine.
constexpr int kStartMilliseconds = 15000;
// A command gives the display a few events and waits until it has taken them.
constexpr int kCommandMilliseconds = 10000;

// A host path as Windows programs under Wine name it: drive Z: is the host's root.
std::string WinePath(const std::string& hostPath)
{
    std::string path = "Z:" + hostPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

bool WaitReadable(SOCKET socket, int milliseconds)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    // For example, 1500 ms gives {1 s, 500000 µs}; the first argument of select is ignored by
    // Winsock, hence 0.
    timeval wait = {milliseconds / 1000, (milliseconds % 1000) * 1000};
    // Only a result of exactly 1 means the socket is readable; a timeout (0) or error (-1) gives
    // false. For a listening socket, readable means a connection is waiting.
    return select(0, &readable, nullptr, nullptr, &wait) == 1;
}

// A socket listening at 127.0.0.1 on a port the system chooses, and the port.
SOCKET Listen(int& port)
{
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener == INVALID_SOCKET)
        return INVALID_SOCKET;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    // The zeroed port asks the system to choose one, and getsockname reads back the port actually
    // bound; a backlog of 1 suffices for the helper's one connection.
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        closesocket(listener);
        return INVALID_SOCKET;
    }
    port = ntohs(address.sin_port);
    return listener;
}

}  // namespace

bool RunsUnderWine()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    // wine_get_version is exported only by Wine's ntdll, so finding it identifies Wine.
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

XInputLink::~XInputLink()
{
    if (connection_ != INVALID_SOCKET)
        closesocket(connection_);
    // WSACleanup is called only to balance a successful WSAStartup.
    if (started_)
        WSACleanup();
}

bool XInputLink::Start(const std::string& helperPath, std::string& reason)
{
    const std::string helper = WinePath(helperPath);
    if (GetFileAttributesA(helper.c_str()) == INVALID_FILE_ATTRIBUTES) {
        reason = "the X input helper " + helperPath + " is missing (bash tools/build.sh --target bn_x_input native)";
        return false;
    }
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
        reason = "Winsock does not start";
        return false;
    }
    // Set immediately, so the destructor balances the startup even when a later step fails.
    started_ = true;
    int port = 0;
    SOCKET listener = Listen(port);
    if (listener == INVALID_SOCKET) {
        reason = "no port to listen on at 127.0.0.1 (error " + std::to_string(WSAGetLastError()) + ")";
        return false;
    }
    // Wine runs a Unix program in a process of the host's own, which has no Windows handle: the helper
    // says it is there by connecting.
    std::string commandLine = "\"" + helper + "\" " + std::to_string(port);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        reason = "the X input helper " + helperPath + " could not be started (error " + std::to_string(GetLastError()) + ")";
        closesocket(listener);
        return false;
    }
    // The handles are released at once: the helper is not tracked as a process, only through its
    // connection.
    if (process.hThread)
        CloseHandle(process.hThread);
    if (process.hProcess)
        CloseHandle(process.hProcess);
    // accept is called only if a connection arrived in time; otherwise connection_ stays
    // INVALID_SOCKET and the check below reports the timeout. The listener is closed in both
    // cases.
    if (WaitReadable(listener, kStartMilliseconds))
        connection_ = accept(listener, nullptr, nullptr);
    closesocket(listener);
    if (connection_ == INVALID_SOCKET) {
        reason = "the X input helper " + helperPath + " did not connect within " + std::to_string(kStartMilliseconds / 1000) + " s";
        return false;
    }
    std::string line;
    if (!ReadLine(line, kStartMilliseconds, reason))
        return false;
    if (line != "ready") {
        // An answer of "error X" is reported as X without its 6-character prefix; any other line
        // is reported whole.
        reason = "the X input helper: " + (line.rfind("error ", 0) == 0 ? line.substr(6) : line);
        return false;
    }
    return true;
}

bool XInputLink::Command(const std::string& line, std::string& reason, std::string* said)
{
    // Happens when Start was never called or failed before accepting.
    if (connection_ == INVALID_SOCKET) {
        reason = "the X input helper is not connected";
        return false;
    }
    const std::string text = line + "\n";
    for (size_t sent = 0; sent < text.size();) {
        // send may take only part of the text, so the loop continues from where it stopped.
        const int n = send(connection_, text.data() + sent, static_cast<int>(text.size() - sent), 0);
        if (n <= 0) {
            reason = "the X input helper's connection broke (error " + std::to_string(WSAGetLastError()) + ")";
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    std::string answer;
    if (!ReadLine(answer, kCommandMilliseconds, reason))
        return false;
    // Accepts a bare "ok" or "ok " followed by text; "ok 2" gives said "2", and a bare "ok" gives
    // an empty string.
    if (answer == "ok" || answer.rfind("ok ", 0) == 0) {
        if (said)
            *said = answer.size() > 3 ? answer.substr(3) : std::string();
        return true;
    }
    reason = "\"" + line + "\": " + (answer.rfind("error ", 0) == 0 ? answer.substr(6) : answer);
    return false;
}

bool XInputLink::ReadLine(std::string& line, int milliseconds, std::string& reason)
{
    // The deadline is computed in DWORD and the remaining time as an int difference, so the
    // comparison still works when GetTickCount wraps around.
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    for (;;) {
        const size_t lineEnd = pending_.find('\n');
        if (lineEnd != std::string::npos) {
            line = pending_.substr(0, lineEnd);
            pending_.erase(0, lineEnd + 1);
            return true;
        }
        // Recomputed on each pass, so several partial reads together never wait longer than the
        // given time.
        const int left = static_cast<int>(end - GetTickCount());
        if (left <= 0 || !WaitReadable(connection_, left)) {
            reason = "the X input helper gave no answer within " + std::to_string(milliseconds / 1000) + " s";
            return false;
        }
        char buffer[256];
        const int n = recv(connection_, buffer, sizeof buffer, 0);
        // A result of 0 means the helper closed the connection; a negative one is a socket error.
        if (n <= 0) {
            reason = "the X input helper ended";
            return false;
        }
        // Bytes after a newline stay in pending_ and are returned by the next call.
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace journey
