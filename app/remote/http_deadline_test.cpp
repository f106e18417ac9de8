// An exchange never holds the user-interface thread past its deadline, whatever the server does, and
// leaves no worker thread and no handle behind. Timers, posted messages, calls from other threads and
// messages other threads send are handled while it waits.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/remote/http_request.h"
#include "app/remote/http_worker.h"
#include "app/remote/testing/http_test_server.h"
#include "runtime/forms/testing/forms_test_support.h"

namespace remote_test {
namespace {

using forms::Define;
using forms::UnitKind;

int g_ticks = 0;
int g_posted = 0;
const UINT kPostedMessage = WM_APP + 7;
const UINT kSentMessage = WM_APP + 8;
// Written on the user-interface thread: the exchange has come back, and whether the sent message was
// answered before it did.
bool g_returned = false;
int g_sentAnsweredDuringWait = -1;

void CountTick(forms::Event&)
{
    ++g_ticks;
}

const forms::FormDef& ClockWindow()
{
    static const forms::FormDef def = [] {
        forms::FormDef d;
        d.id = 2;
        d.name = "ClockWindow";
        d.caption = "时钟";
        d.rect = {60, 60, 300, 200};
        d.units = {Define(UnitKind::Timer, 1, "时钟1").Interval(1000)};
        d.bindings = {{1, forms::EventKind::TimerTick, CountTick}};
        return d;
    }();
    return def;
}

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kPostedMessage) {
        ++g_posted;
        return 0;
    }
    if (message == kSentMessage) {
        g_sentAnsweredDuringWait = g_returned ? 0 : 1;
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The thread's start address lies in the module.
bool StartsIn(DWORD threadId, HMODULE module)
{
    using Query = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
    const int kThreadQuerySetWin32StartAddress = 9;
    HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId);
    void* start = nullptr;
    if (thread && query)
        query(thread, kThreadQuerySetWin32StartAddress, &start, sizeof start, nullptr);
    if (thread)
        CloseHandle(thread);
    HMODULE owner = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(start), &owner);
    return module && owner == module;
}

// Threads of this process, but for WinINet's own: Wine's WinINet keeps a thread that looks after
// kept-alive connections and ends by itself later.
int ThreadsOfThisProcess()
{
    const HMODULE wininet = GetModuleHandleA("wininet.dll");
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId() && !StartsIn(entry.th32ThreadID, wininet);
    CloseHandle(snapshot);
    return count;
}

// Handles of this process, from the system's handle table (Wine's GetProcessHandleCount gives 0).
int HandlesOfThisProcess()
{
    struct Entry {
        void* object;
        ULONG_PTR processId;
        ULONG_PTR handle;
        ULONG access;
        USHORT backTraceIndex;
        USHORT typeIndex;
        ULONG attributes;
        ULONG reserved;
    };
    using Query = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    const ULONG kSystemExtendedHandleInformation = 64;
    std::vector<char> table(1 << 22);
    ULONG length = 0;
    if (!query || query(kSystemExtendedHandleInformation, table.data(), static_cast<ULONG>(table.size()), &length) != 0)
        return -1;
    const ULONG_PTR count = *reinterpret_cast<ULONG_PTR*>(table.data());
    const auto* entries = reinterpret_cast<const Entry*>(table.data() + 2 * sizeof(ULONG_PTR));
    int mine = 0;
    for (ULONG_PTR i = 0; i < count; ++i)
        mine += entries[i].processId == GetCurrentProcessId();
    return mine;
}

// On a thread of the test's own: until the server has the request (the exchange is under way, and the
// user-interface thread waits for it), or the exchange has come back without one.
void WaitForTheRequest(const TestHttpServer& server, const std::atomic<bool>& back)
{
    const ULONGLONG until = GetTickCount64() + 20000;
    while (!back && server.Requests().empty() && GetTickCount64() < until)
        Sleep(1);
}

class HttpDeadlineTest : public forms_test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        g_ticks = 0;
        g_posted = 0;
        form_ = forms::OpenModeless(ClockWindow());
        ASSERT_NE(form_, nullptr);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = CountingProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "HttpDeadlineTestTarget";
        RegisterClassA(&windowClass);
        target_ = CreateWindowA("HttpDeadlineTestTarget", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(target_, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(target_);
        FormsTest::TearDown();
    }
    static HttpRequest TimeRequest(const TestHttpServer& server)
    {
        HttpRequest request;
        request.address = server.BaseUrl() + "vadu.asp";
        request.body = "AC=40A";
        return request;
    }

    forms::Form* form_ = nullptr;
    HWND target_ = nullptr;
};

TEST_F(HttpDeadlineTest, MisbehavingServersCostAtMostTheDeadline)
{
    // The server holds a connection 30 s: a wait restarted at every wake, or one without the deadline,
    // lasts that long. The bound lies far from both, beyond what a loaded machine adds to the deadline.
    const ULONGLONG kDeadline = 2000, kBound = 15000;
    struct Case {
        const char* mode;
        bool waitsTheDeadline;  // the server never finishes its reply
    } cases[] = {{"silent", true}, {"drip", true}, {"garbage", false}, {"close", false}, {"huge", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TestHttpServer server;
        ASSERT_TRUE(server.Start(c.mode));
        const int threadsBefore = ThreadsOfThisProcess();
        g_ticks = 0;
        g_posted = 0;
        // During the wait another thread posts a message, then calls into this thread and waits.
        std::atomic<bool> helperDone{false}, back{false};
        bool returned = false;      // the exchange has come back (both written on this thread)
        bool calledDuringWait = false;
        std::thread helper([&] {
            WaitForTheRequest(server, back);
            PostMessageA(target_, kPostedMessage, 0, 0);
            forms::RunOnUiThread([&] { calledDuringWait = !returned; });
            helperDone = true;
        });
        const ULONGLONG start = GetTickCount64();
        const std::string reply = HttpRequestWithTimeout(TimeRequest(server), 2);
        const ULONGLONG elapsed = GetTickCount64() - start;
        returned = true;
        back = true;
        const int postedDuringWait = g_posted;
        forms_test::PumpUntil([&] { return helperDone.load(); }, 60000);
        helper.join();

        EXPECT_LT(elapsed, kBound);
        EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
        EXPECT_EQ(server.Requests().size(), std::string(c.mode) == "close" ? 0u : 1u);
        if (c.waitsTheDeadline) {
            EXPECT_GE(elapsed, kDeadline - 50);
            EXPECT_TRUE(reply.empty());
            EXPECT_GE(g_ticks, 1);   // the 1 s timer ran during the wait
            EXPECT_EQ(postedDuringWait, 1);  // and the posted message was handled
            EXPECT_TRUE(calledDuringWait);   // as was the call
        }
        if (std::string(c.mode) == "close") {
            EXPECT_TRUE(reply.empty());
        }
        // Garbage and a 4 MiB reply come back as bytes, or not at all; nothing more is asked of them.
    }
}

// Another program (here another thread) sends the window a message while a server keeps the exchange
// waiting: the message is answered during the wait, though nothing else wakes it (no timer, no input).
TEST_F(HttpDeadlineTest, AMessageSentDuringTheWaitIsAnsweredThen)
{
    ASSERT_TRUE(form_->Get(1).SetInterval(0));
    TestHttpServer server;
    ASSERT_TRUE(server.Start("silent"));
    g_returned = false;
    g_sentAnsweredDuringWait = -1;
    std::atomic<bool> helperDone{false}, back{false};
    std::atomic<ULONGLONG> answerMs{0};
    std::thread helper([&] {
        WaitForTheRequest(server, back);
        const ULONGLONG sent = GetTickCount64();
        DWORD_PTR result = 0;
        SendMessageTimeoutA(target_, kSentMessage, 0, 0, SMTO_NORMAL, 30000, &result);
        answerMs = GetTickCount64() - sent;
        helperDone = true;
    });
    const std::string reply = HttpRequestWithTimeout(TimeRequest(server), 3);
    g_returned = true;
    back = true;
    forms_test::PumpUntil([&] { return helperDone.load(); }, 60000);
    helper.join();
    std::printf("the sent message was answered %llu ms after it was sent\n", answerMs.load());
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(g_sentAnsweredDuringWait, 1) << "the message was answered only once the exchange had come back";
}

TEST_F(HttpDeadlineTest, FiftySilentExchangesLeaveNoThreadNorHandle)
{
    TestHttpServer server;
    ASSERT_TRUE(server.Start("silent"));
    const HttpRequest request = TimeRequest(server);
    // The first exchanges load WinINet and its sockets, which stay.
    for (int i = 0; i < 3; ++i)
        HttpRequestWithDeadline(request, 100);
    const int threadsBefore = ThreadsOfThisProcess();
    const int handlesBefore = HandlesOfThisProcess();
    ASSERT_GT(handlesBefore, 0);
    // The server holds each 30 s: an exchange past its deadline of 0.1 s would last that long.
    for (int i = 0; i < 50; ++i) {
        const ULONGLONG start = GetTickCount64();
        EXPECT_TRUE(HttpRequestWithDeadline(request, 100).empty());
        EXPECT_LT(GetTickCount64() - start, 5000u);
    }
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
    EXPECT_LE(HandlesOfThisProcess(), handlesBefore + 2);
}

// A worker cancelled while it waits on a dripping server wakes at the next byte; new exchanges have
// opened handles meanwhile, which may carry the values its handles had. It must not read through
// them: every live exchange gets its whole reply, and no cancelled one succeeds.
TEST_F(HttpDeadlineTest, FiftyCancelledExchangesLeaveTheLiveOnesWhole)
{
    TestHttpServer drip, echo;
    ASSERT_TRUE(drip.Start("drip"));
    ASSERT_TRUE(echo.Start("echo"));
    const auto start = [](const std::string& address, const std::string& body, ULONGLONG milliseconds) {
        auto record = std::make_shared<HttpRequestRecord>();
        record->address = address;
        record->method = "POST";
        record->body = body;
        record->deadline = GetTickCount64() + milliseconds;
        return record;
    };
    const int kRounds = 10, kPerRound = 5;
    size_t dripRequests = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::shared_ptr<HttpRequestRecord>> cancelled, live;
        std::vector<HANDLE> threads;
        for (int i = 0; i < kPerRound; ++i) {
            cancelled.push_back(start(drip.BaseUrl() + "vadu.asp", "AC=40A", 8000));
            threads.push_back(StartHttpWorker(cancelled.back()));
            ASSERT_NE(threads.back(), nullptr);
        }
        // Every cancelled worker has its reply head and waits for the next dripped byte.
        dripRequests += kPerRound;
        ASSERT_TRUE(forms_test::PumpUntil([&] { return drip.Requests().size() >= dripRequests; }, 5000));
        ASSERT_TRUE(forms_test::PumpUntil([&] {
            return std::all_of(cancelled.begin(), cancelled.end(),
                               [](const auto& record) { return record->state == HttpRecordState::Receiving; });
        }, 5000));
        for (const auto& record : cancelled)
            record->Cancel();
        for (int i = 0; i < kPerRound; ++i) {
            std::string body = "AC=" + std::to_string(round * kPerRound + i) + "&SQL=";
            while (body.size() < 4096)
                body += static_cast<char>('a' + (body.size() + i) % 26);
            live.push_back(start(echo.BaseUrl() + "vadu.asp", body, 8000));
            threads.push_back(StartHttpWorker(live.back()));
            ASSERT_NE(threads.back(), nullptr);
        }
        const DWORD waited = WaitForMultipleObjects(static_cast<DWORD>(threads.size()), threads.data(), TRUE, 9000);
        for (HANDLE thread : threads)
            CloseHandle(thread);
        ASSERT_EQ(waited, WAIT_OBJECT_0) << "the workers did not end";
        for (const auto& record : cancelled)
            EXPECT_EQ(record->state, HttpRecordState::Failed);
        for (const auto& record : live) {
            EXPECT_EQ(record->state, HttpRecordState::Succeeded);
            EXPECT_TRUE(record->responseBody == record->body)
                << record->responseBody.size() << " of " << record->body.size() << " bytes came back";
        }
    }
}

}  // namespace
}  // namespace remote_test
