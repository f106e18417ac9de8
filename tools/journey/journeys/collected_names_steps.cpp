/*
 * Builds the steps that collect a generated name into the main window's side box, and the step
 * that drives a save dialog to a chosen path. CollectTopName clicks 生成, waits for rows and stops
 * the run. It then collects the top row through its context menu, ending with the check
 * CollectedNamesHoldAName makes. SaveInDialog waits for the dialog, replaces the text of its file
 * name field by pasting the path, and presses Return.
 */
#include "tools/journey/journeys/collected_names_steps.h"

#include <windows.h>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/whole_text.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {

std::vector<Step> CollectTopName(const std::string& tag)
{
    // Adds "-<tag>" only when a tag is given, so a journey that collects twice gets distinct step
    // names: tag "2" turns "rows" into "rows-2".
    const auto named = [&](const std::string& step) { return tag.empty() ? step : step + "-" + tag; };
    return {
        ClickOn(kMain, UnitWithText("生成"), named("generate")),
        Verify(named("rows"), [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 3, 15000, reason);
        }, {kMain}),
        ClickOn(kMain, UnitWithText("停止"), named("stop")),
        Verify(named("stopped"), [](Session& session, std::string& reason) {
            return WaitForButtonText(session, kMain, "生成", 2000, reason);
        }, {kMain}),
        RightClickOn(kMain, ListRow(0, -1), tag.empty() ? "right-click-row" : "right-click-" + tag),
        ChooseMenuItem(3, named("menu-collect")),
        CollectedNamesHoldAName(named("collected"), "the side box holds no name"),
    };
}

Step CollectedNamesHoldAName(const std::string& name, const std::string& missing)
{
    return Verify(name, [missing](Session& session, std::string& reason) {
        HWND box = CollectedNamesBox(session);
        // The box counts as holding a name only when its text contains 【; a missing box fails with
        // the same reason.
        if (!box || FindWholeText(WindowText(box), "【") == std::string::npos) {
            reason = missing;
            return false;
        }
        return true;
    }, {kMain});
}

Step SaveInDialog(std::function<std::wstring(Session&)> path, const std::string& name, EarlierFile earlier)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        const DWORD end = GetTickCount() + 10000;
        HWND dialog = nullptr;
        // Polls every 50 ms for up to 10 s for the dialog; the signed difference keeps the
        // deadline test right across a GetTickCount wrap.
        while (!(dialog = session.MessageBox()) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        HWND field = dialog ? FindByClass(dialog, "Edit", 0) : nullptr;
        RECT r = {};
        if (!field || !GetWindowRect(field, &r)) {
            reason = "no save dialog with a file name field";
            return false;
        }
        ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        PressKey(VK_END);
        // End, then Shift+Home, selects the field's whole text, so the paste replaces whatever
        // name the dialog proposed.
        PressKey(VK_HOME, VK_SHIFT);
        const std::wstring file = path(session);
        if (earlier == EarlierFile::Deleted)
            DeleteFileW((L"\\\\?\\" + file).c_str());  // the "\\?\" form takes paths beyond the old limit
        if (!SetClipboardText(file)) {
            reason = "the clipboard could not be set";
            return false;
        }
        PressKey('V', VK_CONTROL);
        PressKey(VK_RETURN);
        return true;
    }).LeavesBox().AnswersWithin(10000);
}

}  // namespace journey
