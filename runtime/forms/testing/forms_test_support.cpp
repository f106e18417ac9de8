#include "runtime/forms/testing/forms_test_support.h"
#include "runtime/forms/form.h"
#include "runtime/forms/pending_paint.h"

namespace forms_test {
namespace {

int FakeMessageBox(HWND, const std::string& text, const std::string& caption, unsigned)
{
    Log().messages.push_back(caption + "|" + text);
    return IDOK;
}

bool FakeSavePath(HWND, const forms::SaveDialogRequest&, FilePath& path)
{
    ++Log().saveRequests;
    path = Log().savePathToGive;
    return !path.Empty();
}

bool FakeOpenUrl(const std::string& address)
{
    Log().openedUrls.push_back(address);
    return true;
}

// Nothing happens to this machine's clock or power: the asks are noted and answered as an ordinary
// account's are (refused) unless the test lets the system allow them.
bool RefuseClock(double dateTime)
{
    Log().clockSets.push_back(dateTime);
    return Log().systemAllows;
}

bool RefuseShutDown()
{
    ++Log().shutdowns;
    return Log().systemAllows;
}

// Get of a name its window does not have fails the running test, in every test program with this
// support: the program would carry on with an inert unit, and a test would pass without its unit.
void FailTheRunningTest(const forms::Form& form, forms::UnitName name)
{
    ADD_FAILURE() << form.Name() << " has no unit " << name.Text();
}

struct MissingUnitsFailTests {
    MissingUnitsFailTests() { forms::ReplaceMissingUnitReport(FailTheRunningTest); }
} g_missingUnitsFailTests;

}  // namespace

ActionLog& Log()
{
    static ActionLog log;
    return log;
}

void FormsTest::SetUp()
{
    ASSERT_TRUE(forms::InitFormRuntime());
    Log() = ActionLog();
    forms::PlatformActions fakes;
    fakes.messageBox = FakeMessageBox;
    fakes.askSavePath = FakeSavePath;
    fakes.openUrl = FakeOpenUrl;
    fakes.setSystemTime = RefuseClock;
    fakes.shutDown = RefuseShutDown;
    forms::ReplaceActions(fakes);
}

void FormsTest::TearDown()
{
    for (forms::Form* form : forms::OpenForms())
        form->Destroy();
    forms::ProcessPendingMessages();
    EXPECT_EQ(forms::OpenFormCount(), 0);
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

void ClickAt(HWND window, int x, int y)
{
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void PressAndReleaseAt(HWND window, UINT press, POINT client)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    const LPARAM at = MAKELPARAM(client.x, client.y);
    PostMessageA(window, press + 1, 0, at);
    SendMessageA(window, press, press == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, at);
}

int CountPixels(HWND window, bool (*test)(COLORREF colour))
{
    RECT client = {};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            count += test(GetPixel(dc, x, y)) ? 1 : 0;
    ReleaseDC(window, dc);
    return count;
}

bool IsDarkPixel(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 200;
}


bool PumpUntilPostedHandled(int milliseconds)
{
    return PumpUntil([] { return HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0; }, milliseconds);
}

bool PumpUntilPainted(HWND window, int milliseconds)
{
    forms::ProcessPendingMessages();
    const bool painted = PumpUntil([window] { return !WaitsForPaint(window); }, milliseconds);
    // Wine copies what a window painted to the screen when its thread waits idle; until then the screen
    // shows what was there before. One idle wait, then the screen is what the window painted.
    GdiFlush();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
    return painted;
}

}  // namespace forms_test
