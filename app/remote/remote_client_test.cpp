// The remote client and the update check against a stand-in service on 127.0.0.1, with a small
// window of the form runtime in place of the main window.
#include <gtest/gtest.h>

#include <string>

#include "app/main_window_kit/main_window_units.h"
#include "app/remote/main_window_remote.h"
#include "app/remote/remote_client.h"
#include "app/remote/remote_request_text.h"
#include "app/remote/testing/http_test_server.h"
#include "app/remote/update_check.h"
#include "app/testing/skin_modal_test_support.h"
#include "runtime/datetime.h"
#include "runtime/forms/testing/forms_test_support.h"
#include "runtime/text.h"

namespace remote_test {
namespace {

using forms::Define;
using forms::UnitKind;
using forms_test::Log;
using forms_test::PumpUntil;

const char kTimeReply[] = "2012-11-12 下午 3:30:20";
// The stand-in main window: the two definition menus with their update items.
const forms::FormDef& StandInMainWindow()
{
    // Built once and shared by every test; items 2 and 4 sit in menus 1 and 3, and the bindings
    // route their clicks to the real handlers, so a WM_COMMAND reaches the same code as the main
    // window's menu.
    static const forms::FormDef def = [] {
        forms::FormDef d;
        d.id = 1;
        d.name = "MainWindow";
        d.caption = "宝宝起名";
        d.rect = {40, 40, 400, 300};
        d.units = {Define(UnitKind::Menu, 1, kUseHelpMenu),
                   Define(UnitKind::MenuItem, 2, kSoftwareUpgradeItem, {}, "软件升级").In(1),
                   Define(UnitKind::Menu, 3, kTrayMenu),
                   Define(UnitKind::MenuItem, 4, kSoftwareUpdateItem, {}, "软件更新").In(3)};
        d.bindings = {{2, forms::EventKind::Click, OnSoftwareUpgradeMenuItem},
                      {4, forms::EventKind::Click, OnSoftwareUpdateMenuItem}};
        return d;
    }();
    return def;
}

// The exits the prompting check asked for.
std::vector<UINT> g_exits;

// Stands in for the process exit so a test can see the code that the prompting check asked for;
// TearDown puts the previous action back.
void RecordExit(UINT code)
{
    g_exits.push_back(code);
}

class RemoteClientTest : public forms_test::FormsTest {
protected:
    // The remote client's globals outlive each test, so all are reset; the start-up key is
    // installed because the tests unscramble with it, and the modeless form gives ConnectServer a
    // window to own the clock timer.
    void SetUp() override
    {
        FormsTest::SetUp();
        previousExit_ = ReplaceExitProcessAction(RecordExit);
        g_exits.clear();
        g_serverBaseUrl.clear();
        g_serverPage.clear();
        g_serverClock = 0;
        g_networkError.clear();
        SetScrambleKey(kStartupScrambleKey);
        form_ = forms::OpenModeless(StandInMainWindow());
        ASSERT_NE(form_, nullptr);
    }
    void TearDown() override
    {
        ReplaceExitProcessAction(previousExit_);
        // Leaves no key behind, so scrambling afterwards uses kFallbackScrambleKey rather than
        // this fixture's key.
        SetScrambleKey("");
        FormsTest::TearDown();
    }
    // Connects to a server answering the time request and, for selects, with the given reply.
    void Connect(TestHttpServer& server, const std::string& selectReply)
    {
        // Assertions in a void helper only leave the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        ASSERT_TRUE(server.Start("answer", kTimeReply, selectReply));
        ASSERT_TRUE(ConnectServer(server.BaseUrl(), kRemoteServicePage, form_->Window()));
    }
    void ChooseMenuItem(forms::UnitName name)
    {
        // Sends the item's command id the way a menu click does, so the binding to the handler is
        // exercised too.
        SendMessageA(form_->Window(), WM_COMMAND, MAKEWPARAM(form_->Get(name).CommandId(), 0), 0);
    }

    // "title|text" of the message boxes shown so far, each of them the skin's with the window as owner.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> messages;
        for (const app_test::MessageBoxAnswerer::Box& box : boxes_.Boxes()) {
            EXPECT_TRUE(box.skinned) << box.text;
            EXPECT_EQ(box.owner, form_->Window()) << box.text;
            messages.push_back(box.title + "|" + box.text);
        }
        return messages;
    }

    forms::Form* form_ = nullptr;
    ExitProcessAction previousExit_ = nullptr;
    // Boxes are answered with IDNO unless a test sets another answer.
    app_test::MessageBoxAnswerer boxes_{IDNO};
};

TEST_F(RemoteClientTest, ConnectingFetchesTheServerTimeTwiceAndRunsTheClock)
{
    TestHttpServer server;
    ASSERT_TRUE(server.Start("answer", kTimeReply));
    std::string base = server.BaseUrl();
    base.pop_back();  // stored with its "/" added
    ASSERT_TRUE(ConnectServer(base, kRemoteServicePage, form_->Window()));
    EXPECT_EQ(g_serverBaseUrl, server.BaseUrl());
    EXPECT_EQ(g_serverPage, "vadu.asp");
    EXPECT_TRUE(g_networkError.empty());

    const std::vector<std::string> requests = server.Requests();
    // One request from ConnectServer's check and one from ParseServerTime.
    ASSERT_EQ(requests.size(), 2u);
    const std::string address = server.BaseUrl() + "vadu.asp";
    for (const std::string& request : requests) {
        // 25 is the length of "POST /vadu.asp HTTP/1.1\r\n".
        EXPECT_EQ(request.compare(0, 25, "POST /vadu.asp HTTP/1.1\r\n"), 0) << request;
        const std::vector<std::string> lines = {
            "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n",
            "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
            "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n",
            "Referer: " + address + "\r\n",
            "Accept-Language: zh-cn\r\n",
            "Content-Type: application/x-www-form-urlencoded\r\n",
            "Content-Length: 6\r\n"};
        // Content-Length 6 is the length of the body "AC=40A".
        for (const std::string& line : lines)
            EXPECT_NE(request.find(line), std::string::npos) << line << " in\n" << request;
        // "3" is 51, and 51 XOR 27, the start-up key's first number, is 40.
        EXPECT_EQ(RequestBody(request), "AC=40A");
    }

    // 下午 3:30:20 is 15:30:20; the clock then advances once a second.
    const DateTimeParts start = SplitDateTime(g_serverClock);
    // Date and time are packed into single numbers so one failure message shows the whole value.
    EXPECT_EQ(start.year * 10000 + start.month * 100 + start.day, 20121112);
    EXPECT_EQ(start.hour * 10000 + start.minute * 100 + start.second, 153020);
    double connected = 0;
    MakeDateTime(2012, 11, 12, 15, 30, 20, connected);
    // Two seconds past the connected time means the timer has ticked at least twice; the wait
    // gives up after 30 s.
    ASSERT_TRUE(PumpUntil([&] { return SecondsBetween(connected, g_serverClock) >= 2; }, 30000));
}

TEST_F(RemoteClientTest, AServerAnsweringMinusOneIsAFailedConnection)
{
    TestHttpServer server;
    ASSERT_TRUE(server.Start("answer", "-1"));
    EXPECT_FALSE(ConnectServer(server.BaseUrl(), kRemoteServicePage, form_->Window()));
    EXPECT_EQ(g_networkError, "连接网络或连接ASP文件失败");
    EXPECT_EQ(g_serverBaseUrl, server.BaseUrl());  // already ending in "/": unchanged
    // Only one request: the failed first reply returns before ParseServerTime asks again.
    EXPECT_EQ(server.Requests().size(), 1u);
    // No timer is started and nothing sets the clock, so it keeps the 0 from SetUp.
    EXPECT_EQ(g_serverClock, 0.0);
}

TEST_F(RemoteClientTest, OnlyASuccessfulDateTimeReplyStartsTheClock)
{
    std::string garbage;
    // A fixed seed gives the same 10 KB of byte noise on every run, so a failure can be repeated.
    unsigned seed = 7;
    while (garbage.size() < 10 * 1024)
        garbage += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    const struct {
        const char* name;
        const char* mode;
        std::string timeReply;
        bool connects;
    } cases[] = {{"status 500 with a number", "error", "12345", false},
                 {"status 500 with the time", "error", kTimeReply, false},
                 {"10 KB of garbage", "answer", garbage, false},
                 {"10 MB of digits", "big", "", false},
                 {"-1", "answer", "-1", false},
                 {"the time", "answer", kTimeReply, true}};  // last: its clock then runs on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case: ConnectServer clears neither value on success, so a failed earlier
        // case would leave its error text behind.
        g_serverClock = 0;
        g_networkError.clear();
        // A fresh server per case, so each case's mode and reply stand alone.
        TestHttpServer server;
        ASSERT_TRUE(server.Start(c.mode, c.timeReply));
        EXPECT_EQ(ConnectServer(server.BaseUrl(), kRemoteServicePage, form_->Window()), c.connects);
        EXPECT_EQ(g_networkError, c.connects ? "" : kNetworkErrorText);
        // A connection that succeeds sets the clock from its second reply; each failed case leaves
        // the 0 set above.
        EXPECT_EQ(g_serverClock != 0.0, c.connects);
    }
}

TEST_F(RemoteClientTest, TheShippedServiceAddressFailsAtOnce)
{
    // Emptied first so the check below shows that ConnectMainWindowToServer installs the start-up
    // key itself.
    SetScrambleKey("");
    // A connection that waited would take the exchange's deadline, 90 s.
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(ConnectMainWindowToServer(form_->Window()));
    // 30 s is well under that deadline, so only a connection that fails without waiting passes.
    EXPECT_LT(GetTickCount64() - start, 30000u);
    EXPECT_EQ(g_scrambleKey, kStartupScrambleKey);
    EXPECT_EQ(g_networkError, "连接网络或连接ASP文件失败");
    // Stored unchanged, so the shipped address already ends in "/".
    EXPECT_EQ(g_serverBaseUrl, kRemoteServiceBaseUrl);
}

TEST_F(RemoteClientTest, UpdateQuerySendsTheClockPrefixAndTheSelect)
{
    TestHttpServer server;
    // The reply's second field, "1.0", is the same text as the program's own version part 1
    // checked in TheProgramsOwnVersionTag.
    ASSERT_NO_FATAL_FAILURE(Connect(server, "a々☆1.0々☆"));
    // The clock has ticked once at least: a clock that stood still would still read 15:30:20.
    double connected = 0;
    MakeDateTime(2012, 11, 12, 15, 30, 20, connected);
    ASSERT_TRUE(PumpUntil([&] { return SecondsBetween(connected, g_serverClock) >= 1; }, 30000)) << "the clock stands";
    // The seconds read before and after the query bound the seconds in its prefix, since the timer
    // may tick while the reply is awaited.
    const int before = SplitDateTime(g_serverClock).second;
    OnMenuSoftwareUpgrade(form_->Window());
    const int after = SplitDateTime(g_serverClock).second;
    const std::vector<std::string> requests = server.Requests();
    // Two requests from connecting, the third the select.
    ASSERT_EQ(requests.size(), 3u);
    const std::string body = RequestBody(requests[2]);
    // "2" is 50, and 50 XOR 27 is 41.
    EXPECT_EQ(FormField(body, "AC"), "41A");
    // The SQL field is scrambled with the same key, so unscrambling it with that key yields the
    // prefix followed by the select.
    const std::string sql = Unscramble(FormField(body, "SQL"), kStartupScrambleKey);
    const std::string select = "select zhuangtai from sys where gongneng='gonggao3'";
    ASSERT_GT(sql.size(), select.size());
    EXPECT_EQ(sql.substr(sql.size() - select.size()), select);
    // The prefix is the server clock as the query went out: 15:30:20 when it connected and a second later
    // at each tick since.
    const std::string prefix = sql.substr(0, sql.size() - select.size());
    EXPECT_EQ(prefix.compare(0, 6, "15:30:"), 0) << prefix;
    EXPECT_EQ(prefix.substr(prefix.size() - 6), "☆々☆");
    EXPECT_GE(TextToInt(prefix.substr(6)), before) << prefix;
    EXPECT_LE(TextToInt(prefix.substr(6)), after) << prefix;
}

TEST_F(RemoteClientTest, TheProgramsOwnVersionTag)
{
    // Part 1 is "1.0", the same text as the second field of the replies that the tests below treat
    // as up to date.
    EXPECT_EQ(GetExeVersionPart(0), "201");
    EXPECT_EQ(GetExeVersionPart(1), "1.0");
    EXPECT_EQ(GetExeVersionPart(2), "2012.1.1.0");
    EXPECT_EQ(GetExeVersionPart(3), "");
}

TEST_F(RemoteClientTest, UpToDateOnlyTheMenuCheckSpeaks)
{
    TestHttpServer server;
    ASSERT_NO_FATAL_FAILURE(Connect(server, "a々☆1.0々☆"));
    ChooseMenuItem(kSoftwareUpgradeItem);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "软件已经是最新版，不需要升级");
    EXPECT_NE(boxes_.Boxes()[0].title, "") << "no caption: the system's own title";
    ChooseMenuItem(kSoftwareUpdateItem);
    // Still one box: the prompting check stays silent when nothing newer is offered and asks for
    // no exit.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(g_exits.empty());
    // Two requests from connecting and one from each check.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(RemoteClientTest, NewerReleaseOnlyThePromptingCheckAsks)
{
    TestHttpServer server;
    ASSERT_NO_FATAL_FAILURE(Connect(server, "a々☆1.1々☆"));
    ChooseMenuItem(kSoftwareUpgradeItem);
    EXPECT_TRUE(Messages().empty());

    // Answering no opens no page and asks for no exit.
    boxes_.SetAnswer(IDNO);
    ChooseMenuItem(kSoftwareUpdateItem);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "提示|版本不是最新版本，是否要更新");
    EXPECT_TRUE(Log().openedUrls.empty());
    EXPECT_TRUE(g_exits.empty());

    boxes_.SetAnswer(IDYES);
    // Answering yes opens the download page and asks for exit code 0.
    ChooseMenuItem(kSoftwareUpdateItem);
    ASSERT_EQ(Log().openedUrls.size(), 1u);
    EXPECT_EQ(Log().openedUrls[0], kDownloadPageUrl);
    ASSERT_EQ(g_exits.size(), 1u);
    EXPECT_EQ(g_exits[0], 0u);
}

TEST_F(RemoteClientTest, NoVersionFromTheServerThePlainCheckSaysSo)
{
    // Nothing reached: the plain check says the server could not be asked, the prompting one asks.
    g_serverBaseUrl = kRemoteServiceBaseUrl;
    g_serverPage = kRemoteServicePage;
    OnMenuSoftwareUpgrade(form_->Window());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, kUpdateServerUnreachableText);
    // Without a reply the prompting check still asks to update, as the box checked below shows.
    CheckForUpdateWithPrompt(form_->Window());
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "提示|版本不是最新版本，是否要更新");

    // A reply without the version field says no more.
    boxes_.Clear();
    TestHttpServer server;
    // A select reply of "a" has no second field, so the version comes back empty.
    ASSERT_NO_FATAL_FAILURE(Connect(server, "a"));
    ChooseMenuItem(kSoftwareUpgradeItem);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, kUpdateServerUnreachableText);
}

}  // namespace
}  // namespace remote_test
