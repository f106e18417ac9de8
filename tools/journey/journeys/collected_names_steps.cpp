#include "tools/journey/journeys/collected_names_steps.h"

#include <windows.h>

#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {

Step SaveInDialog(std::function<std::wstring(Session&)> path, const std::string& name, EarlierFile earlier)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        const DWORD end = GetTickCount() + 10000;
        HWND dialog = nullptr;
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
