// What a parent keeps and is told: the program in a folder named in letters GBK lacks (José_Ölçü) and in
// one whose files' paths are longer than the old limit of 260 characters keeps its database, surname,
// favourites and export, and shows the paths of its local pages and its export whole; collected names
// are not lost at the close without a question; a database another program holds is said as busy and
// used again once it is free; the calendar says when the system refuses to set the clock.
#include <windows.h>
#include <tlhelp32.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "runtime/db/database.h"
#include "tools/journey/journeys/collected_names_steps.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/whole_text.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr char kBusy[] = "名字数据库正被另一个程序使用";

// The "\\?\" form, which takes paths beyond the old limit.
std::wstring Long(const std::wstring& path)
{
    return L"\\\\?\\" + path;
}

bool CopyWideTree(const std::wstring& source, const std::wstring& target, std::string& reason)
{
    if (!CreateDirectoryW(Long(target).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        reason = "cannot make the program folder";
        return false;
    }
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Long(source + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        reason = "cannot list the laid-out program";
        return false;
    }
    bool ok = true;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const std::wstring from = source + L"\\" + name;
        const std::wstring to = target + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ok = CopyWideTree(from, to, reason);
        } else if (!CopyFileW(Long(from).c_str(), Long(to).c_str(), FALSE)) {
            reason = "cannot copy a file of the program";
            ok = false;
        } else {
            SetFileAttributesW(Long(to).c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    } while (ok && FindNextFileW(search, &found));
    FindClose(search);
    SetFileAttributesW(Long(target).c_str(), FILE_ATTRIBUTE_NORMAL);
    return ok;
}

bool ReadWideFile(const std::wstring& path, std::string& bytes)
{
    HANDLE file = CreateFileW(Long(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes.clear();
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return true;
}

// Where a journey of this file runs the program: a folder below the session's.
struct ProgramPlace {
    std::wstring folder;
};

// The folder below the session's folder: `name` (UTF-16), or, with an empty name, folders of ASCII
// names making the program folder's path exactly `length` characters long.
std::wstring FolderBelow(const Session& session, const std::wstring& name, size_t length)
{
    std::wstring folder = WideOfGbk(session.folder);
    if (!name.empty())
        return folder + L"\\" + name;
    int part = 0;
    while (folder.size() < length) {
        const size_t left = length - folder.size() - 1;
        std::wstring component = L"long_folder_" + std::to_wstring(++part) + L"_";
        const size_t wanted = left > 70 ? 60 : left;
        if (wanted < component.size())
            component.resize(wanted);
        while (component.size() < wanted)
            component += L'x';
        folder += L"\\" + component;
    }
    return folder;
}

// The laid-out program copied into the place, fixtures included, made anew.
Step LayOutAt(std::shared_ptr<ProgramPlace> place, const std::wstring& name, size_t length,
              const std::vector<FixtureFile>& fixtures)
{
    return Verify("lay-out-below", [=](Session& session, std::string& reason) {
        place->folder = FolderBelow(session, name, length);
        RemoveWideFolderTree(Long(place->folder));
        // Every folder on the way.
        for (size_t slash = WideOfGbk(session.folder).size(); slash != std::wstring::npos;
             slash = place->folder.find(L'\\', slash + 1))
            CreateDirectoryW(Long(place->folder.substr(0, slash)).c_str(), nullptr);
        if (!CopyWideTree(WideOfGbk(session.programSource), place->folder, reason))
            return false;
        for (const FixtureFile& fixture : fixtures) {
            HANDLE file = CreateFileW(Long(place->folder + L"\\" + WideOfGbk(fixture.relativePath)).c_str(), GENERIC_WRITE,
                                      0, nullptr, CREATE_ALWAYS, 0, nullptr);
            DWORD written = 0;
            const bool ok = file != INVALID_HANDLE_VALUE &&
                            WriteFile(file, fixture.bytes.data(), static_cast<DWORD>(fixture.bytes.size()), &written,
                                      nullptr) &&
                            written == fixture.bytes.size();
            if (file != INVALID_HANDLE_VALUE)
                CloseHandle(file);
            if (!ok) {
                reason = "cannot write " + fixture.relativePath;
                return false;
            }
        }
        return true;
    });
}

// The program of that folder among the running processes; 0 when none runs.
DWORD ProcessRunningFrom(const std::wstring& folder)
{
    DWORD found = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        std::wstring image(32768, L'\0');
        DWORD length = static_cast<DWORD>(image.size());
        if (QueryFullProcessImageNameW(process, 0, &image[0], &length)) {
            image.resize(length);
            if (image.size() > folder.size() && CompareStringOrdinal(image.c_str(), static_cast<int>(folder.size()),
                                                                     folder.c_str(), static_cast<int>(folder.size()),
                                                                     TRUE) == CSTR_EQUAL)
                found = entry.th32ProcessID;
        }
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    return found;
}

// Started as a person's file manager on Linux starts it, by its Unix path: Wine's CreateProcess finds
// no program beyond the old length limit (and one started in a current folder that long corrupts its
// heap), but a program so started runs there.
bool StartByUnixPath(Session& session, const std::wstring& folder, std::string& reason)
{
    std::wstring unix = folder.substr(2) + L"\\BabyName.exe";  // Z: is the root of the Unix file system
    for (wchar_t& c : unix)
        if (c == L'\\')
            c = L'/';
    std::wstring commandLine = L"start.exe /unix \"" + unix + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION starter = {};
    const std::wstring here = WideOfGbk(session.folder);
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, here.c_str(), &startup, &starter)) {
        reason = "start.exe could not be started";
        return false;
    }
    WaitForSingleObject(starter.hProcess, 10000);
    CloseHandle(starter.hThread);
    CloseHandle(starter.hProcess);
    DWORD id = 0;
    const DWORD end = GetTickCount() + 10000;
    while (!(id = ProcessRunningFrom(folder)) && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(50);
    if (!id || !session.program->Attach(id)) {
        reason = "the program started by its Unix path is not running";
        return false;
    }
    return true;
}

Step LaunchAt(std::shared_ptr<ProgramPlace> place)
{
    Step step = Verify("launch-below", [=](Session& session, std::string& reason) {
        session.program = std::make_unique<ProgramProcess>();
        session.windows.clear();
        session.handles.clear();
        const std::wstring exe = place->folder + L"\\BabyName.exe";
        if (exe.size() >= MAX_PATH ? !StartByUnixPath(session, place->folder, reason)
                                   : !session.program->Start(exe, place->folder)) {
            if (reason.empty())
                reason = "the program could not be started";
            return false;
        }
        if (!session.WaitForWindow(kMain, 20000)) {
            reason = "no main window within 20 s";
            return false;
        }
        session.windows[kMain] = Session::Expect::Shown;
        return true;
    }, {kMain});
    return step;
}

Step FileHolds(std::shared_ptr<ProgramPlace> place, const std::string& relative, const std::string& part,
               const std::string& name)
{
    return Verify(name, [=](Session&, std::string& reason) {
        std::string bytes;
        if (!ReadWideFile(place->folder + L"\\" + WideOfGbk(relative), bytes)) {
            reason = relative + " is not there";
            return false;
        }
        if (FindWholeText(bytes, part) == std::string::npos) {
            reason = relative + " holds \"" + bytes.substr(0, 200) + "\", not \"" + part + "\"";
            return false;
        }
        return true;
    });
}

Step SurnameBoxHolds(const std::string& surname, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND box = window ? FindRightOf(window, "姓氏：") : nullptr;
        if (!box || WindowText(box) != surname) {
            reason = "the surname box holds \"" + (box ? WindowText(box) : std::string()) + "\"";
            return false;
        }
        return true;
    }, {kMain});
}

// Names on page 0 for a moment, and the top one collected into the side box.
std::vector<Step> CollectAName(const std::string& tag)
{
    std::vector<Step> steps = {ClickOn(kMain, NavItem("宝宝取名"), "page-0-" + tag)};
    Append(steps, CollectTopName(tag));
    return steps;
}

// A program folder as a parent may make one: started there, its database opens (no word), the surname,
// a favourite and an export are kept there, and the next start finds them.
std::vector<Step> FolderSteps(const std::wstring& folderName, size_t length, const std::string& tag)
{
    auto place = std::make_shared<ProgramPlace>();
    const std::wstring exportName = L"收集的名字.txt";
    std::vector<Step> steps = {
        LayOut({}),
        LayOutAt(place, folderName, length, {}),
        // A database that cannot open says so at the start: the runner fails the step on that box.
        LaunchAt(place),
        // The link of a local page shows where the page lies, every letter of the folder; the test
        // prefix has no program for web pages, and the word on that names the page's file whole.
        ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
        ClickOn(kMain, SideListRow("黄道吉日"), "lucky-days"),
        Verify("link-shows-the-folder-whole", [=](Session& session, std::string& reason) {
            HWND window = session.WaitForWindow(kMain);
            HWND link = window ? FindByText(window, "黄道吉日：按十二值神推算的每月黄道日*") : nullptr;
            const std::wstring page = place->folder + L"\\pages\\huangdao.htm";
            if (!link || WholeWindowText(link).find(page) == std::wstring::npos) {
                reason = "the link shows \"" + (link ? WindowText(link) : std::string()) + "\"";
                return false;
            }
            return true;
        }, {kMain}),
        ClickOn(kMain, UnitWithText("黄道吉日：按十二值神推算的每月黄道日*"), "click-link").LeavesBox(),
        MessageShowsWhole([=](Session&) { return place->folder + L"\\pages\\huangdao.htm"; }, "page-file-named-whole"),
        AnswerBox("打不开“黄道吉日”的网页", "link-not-opened"),
        TypeInto(kMain, UnitRightOf("姓氏："), "欧阳", "type-surname"),
        ClickOn(kMain, NavItem("组合模式"), "open-combination"),
        TypeInto(kMain, UnitBelow("请输入备选汉字*"), "浩,然", "type-pool"),
        ClickOn(kMain, UnitWithText("生成"), "generate-pool"),
        Verify("pool-rows", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 2, 10000, reason);
        }, {kMain}),
        RightClickOn(kMain, ListRow(0, -1), "right-click-favourite"),
        ChooseMenuItem(3, "menu-favourite").LeavesBox(),
        AnswerBox("增加成功", "favourite-added"),
    };
    Append(steps, CollectAName("export"));
    steps.push_back(ClickOn(kMain, UnitWithText("导出自选"), "export").LeavesBox().AnswersWithin(10000));
    steps.push_back(SaveInDialog([=](Session&) { return place->folder + L"\\" + exportName; }, "save-in-program-folder",
                                 EarlierFile::Deleted));
    steps.push_back(MessageShowsWhole([=](Session&) { return WideOfGbk("已导出到：") + place->folder + L"\\" + exportName; },
                                      "export-path-shown-whole"));
    steps.push_back(AnswerBox("已导出到", "exported"));
    steps.push_back(CloseWindow(kMain, CloseWay::CloseButton, "close-main"));
    steps.push_back(ExpectExit(0, 10000, "process-ends"));
    steps.push_back(FileHolds(place, "data\\setsoft.ini", "欧阳", "surname-written"));
    steps.push_back(Verify("export-written", [=](Session&, std::string& reason) {
        std::string bytes;
        if (!ReadWideFile(place->folder + L"\\" + exportName, bytes) || FindWholeText(bytes, "【") == std::string::npos) {
            reason = "the export holds \"" + bytes + "\"";
            return false;
        }
        return true;
    }));
    steps.push_back(LaunchAt(place));
    steps.push_back(SurnameBoxHolds("欧阳", "surname-kept"));
    steps.push_back(ClickOn(kMain, NavItem("自选列表"), "open-favourites"));
    steps.push_back(Verify("favourite-kept", [](Session& session, std::string& reason) {
        if (RowsOf(session, kMain, 0).size() != 1) {
            reason = std::to_string(RowsOf(session, kMain, 0).size()) + " favourites after the restart, not 1";
            return false;
        }
        return true;
    }, {kMain}));
    steps.push_back(CloseWindow(kMain, CloseWay::CloseButton, "close-again"));
    steps.push_back(ExpectExit(0, 10000, "process-ends-again"));
    steps.push_back(Verify("remove-" + tag, [=](Session&, std::string& reason) {
        if (!RemoveWideFolderTree(Long(place->folder))) {
            reason = "the program folder stayed";
            return false;
        }
        return true;
    }));
    return steps;
}

// Another program holding the database: the file of the session's program folder, locked for writing
// and reading until released (when its journey ends at the latest, and at most for a minute).
class DatabaseHolder {
public:
    bool Hold(const std::string& path, std::string& reason)
    {
        Release();
        std::promise<std::string> held;
        std::future<std::string> answer = held.get_future();
        release_ = std::promise<void>();
        thread_ = std::thread([this, path, held = std::move(held), released = release_.get_future()]() mutable {
            DbConnection holder;
            if (!holder.Open(path) || !holder.Execute("begin exclusive")) {
                held.set_value("the database could not be held: " + holder.LastError());
                return;
            }
            held.set_value({});
            released.wait_for(std::chrono::minutes(1));
            holder.Execute("rollback");
        });
        reason = answer.get();
        return reason.empty();
    }
    void Release()
    {
        if (!thread_.joinable())
            return;
        release_.set_value();
        thread_.join();
    }
    ~DatabaseHolder() { Release(); }

private:
    std::thread thread_;
    std::promise<void> release_;
};

DatabaseHolder g_holder;

Step HoldDatabase(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        // Let go however the journey ends, or the next journeys' copies would meet the held file.
        session.atJourneyEnd.push_back([] { g_holder.Release(); });
        return g_holder.Hold(session.folder + "\\data\\data.dll", reason);
    });
}

Step ReleaseDatabase(const std::string& name)
{
    return Verify(name, [](Session&, std::string&) {
        g_holder.Release();
        return true;
    });
}

}  // namespace

std::vector<Journey> KeptJourneys()
{
    std::vector<Journey> journeys;
    journeys.push_back({"folder-outside-gbk", FolderSteps(L"Jos\u00e9_\u00d6l\u00e7\u00fc", 0, "outside-gbk")});
    // The program file's own path within the old limit, which Wine's CreateProcess keeps to (beyond it,
    // only a start by its Unix path runs it), and every file of the program beyond it.
    journeys.push_back({"folder-past-the-old-limit", FolderSteps(L"", 245, "long")});

    // Collected names are not lost at the close without a word: 取消 keeps the window, 是 exports them
    // and then closes, 否 closes without them.
    std::vector<Step> close = {LayOut({SurnameSettings("王")}), Launch()};
    Append(close, CollectAName("first"));
    for (Step& step : std::vector<Step>{
             ClickOn(kMain, CaptionButton("关闭"), "close-asks").LeavesBox(),
             AnswerBoxWith(kUnexported, "取消", "cancel-keeps-window"),
             CollectedNamesHoldAName("still-open", "the collected names are gone"),
             ClickOn(kMain, FreeCaption(), "caption-for-keys"),
             Press(VK_F4, VK_MENU, "alt-f4-asks").LeavesBox(),
             AnswerBoxWith(kUnexported, "是", "yes-exports").LeavesBox(),
             SaveInDialog([](Session& session) { return WideOfGbk(FolderOf(session.folder)) + L"\\关闭前导出.txt"; },
                          "save-before-closing", EarlierFile::Deleted),
             AnswerBox("已导出到", "exported-then-closes").Closes(kMain),
             ExpectExit(0, 10000, "process-ends"),
             Verify("export-holds-names", [](Session& session, std::string& reason) {
                 std::string bytes;
                 if (!ReadWideFile(WideOfGbk(FolderOf(session.folder)) + L"\\关闭前导出.txt", bytes) ||
                     FindWholeText(bytes, "【") == std::string::npos) {
                     reason = "the export holds \"" + bytes + "\"";
                     return false;
                 }
                 return true;
             }),
             Launch(),
         })
        close.push_back(std::move(step));
    Append(close, CollectAName("second"));
    close.push_back(ClickOn(kMain, CaptionButton("关闭"), "close-asks-again").LeavesBox());
    close.push_back(AnswerBoxWith(kUnexported, "否", "no-closes").Closes(kMain));
    close.push_back(ExpectExit(0, 10000, "process-ends-without-names"));
    journeys.push_back({"collected-names-at-close", close});

    // Another program holds the database from before the start to after the first add: the start says
    // nothing, the add says the database is busy without holding the window, and once it is free the
    // next add stores the name.
    journeys.push_back({"database-held-by-another",
                        {
                            LayOut({SurnameSettings("王")}),
                            HoldDatabase("hold-database"),
                            Launch(),
                            ClickOn(kMain, NavItem("组合模式"), "open-combination"),
                            TypeInto(kMain, UnitBelow("请输入备选汉字*"), "浩,然", "type-pool"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("rows", [](Session& session, std::string& reason) {
                                return WaitForRows(session, kMain, 0, 2, 10000, reason);
                            }, {kMain}),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-add-held"),
                            ChooseMenuItem(3, "menu-add-held").LeavesBox(),
                            AnswerBox(kBusy, "busy-said"),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites-held").LeavesBox(),
                            AnswerBox("自选列表现在读不出来", "favourites-busy-said"),
                            ClickOn(kMain, NavItem("组合模式"), "back-to-combination"),
                            ReleaseDatabase("release-database"),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-add-free"),
                            ChooseMenuItem(3, "menu-add-free").LeavesBox(),
                            AnswerBox("增加成功", "added-once-free"),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
                            Verify("listed", [](Session& session, std::string& reason) {
                                if (RowsOf(session, kMain, 0).size() != 1) {
                                    reason = std::to_string(RowsOf(session, kMain, 0).size()) + " favourites, not 1";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                        }});

    // The upgrade as the README tells it: the older version's database copied into the data folder as
    // old.dll; the start carries its favourites over and says how many, and the next start does not.
    journeys.push_back({"favourites-from-older-version",
                        {
                            LayOut({SurnameSettings("王")}),
                            Verify("older-database", [](Session& session, std::string& reason) {
                                const std::string older = session.folder + "\\data\\old.dll";
                                DbConnection database;
                                if (!CopyFileA((session.folder + "\\data\\data.dll").c_str(), older.c_str(), FALSE) ||
                                    !database.Open(older)) {
                                    reason = "no older database";
                                    return false;
                                }
                                for (const char* name : {"王浩然", "王子涵", "王浩然"})
                                    if (!database.Execute("insert into mz (名字) values (?)", {name})) {
                                        reason = database.LastError();
                                        return false;
                                    }
                                return true;
                            }),
                            Launch().LeavesBox(),
                            AnswerBox("收藏的 2 个名字收进自选列表", "carried-over"),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
                            Verify("carried-listed", [](Session& session, std::string& reason) {
                                const Rows rows = RowsOf(session, kMain, 0);
                                if (rows.size() != 2 || rows[0].size() < 2 || rows[0][1] != "王浩然" || rows[1][1] != "王子涵") {
                                    reason = std::to_string(rows.size()) + " favourites, not 王浩然 and 王子涵";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                            Verify("renamed", [](Session& session, std::string& reason) {
                                if (GetFileAttributesA((session.folder + "\\data\\old.dll").c_str()) != INVALID_FILE_ATTRIBUTES ||
                                    GetFileAttributesA((session.folder + "\\data\\old-done.dll").c_str()) == INVALID_FILE_ATTRIBUTES) {
                                    reason = "old.dll was not renamed old-done.dll";
                                    return false;
                                }
                                return true;
                            }),
                            // Started again: nothing to carry, nothing said.
                            Launch(),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-again"),
                            ExpectExit(0, 10000, "process-ends-again"),
                        }});

    // A settings file past its bound (read whole, a huge one would take gigabytes and seconds): passed
    // over with a word at the start, and left as it is when the surname changes.
    static const std::string largeSettings =
        SurnameSettings("欧阳").bytes + std::string((1u << 20) + 1 - SurnameSettings("欧阳").bytes.size(), ';');
    journeys.push_back({"settings-file-too-large",
                        {
                            LayOut({{"data\\setsoft.ini", largeSettings}}),
                            Launch().LeavesBox(),
                            AnswerBox("setsoft.ini 太大", "passed-over"),
                            SurnameBoxHolds("", "surname-not-read"),
                            TypeInto(kMain, UnitRightOf("姓氏："), "王", "type-surname"),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                            Verify("left-as-it-was", [](Session& session, std::string& reason) {
                                std::string bytes;
                                if (!ReadWholeFile(session.folder + "\\data\\setsoft.ini", bytes) || bytes != largeSettings) {
                                    reason = "setsoft.ini was rewritten (" + std::to_string(bytes.size()) + " bytes)";
                                    return false;
                                }
                                return true;
                            }),
                        }});

    // The system refuses to set the clock (Wine, as an ordinary Windows account): the calendar says so,
    // and a time freeze ends with a word. Wine never sets the computer's clock.
    journeys.push_back({"clock-change-refused",
                        {
                            LayOut({}),
                            Launch(),
                            ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
                            ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
                            ClickOn(kCalendar, TabHeader("时间"), "tab-time"),
                            ClickOn(kCalendar, UnitWithText("修改时间"), "modify-time"),
                            // The boxes keep the time of the click: a moment later it is another time.
                            Verify("a-moment-later", [](Session&, std::string&) {
                                Sleep(1500);
                                return true;
                            }),
                            ClickOn(kCalendar, UnitWithText("确认时间修改"), "confirm-time").LeavesBox(),
                            AnswerBox("系统不让本程序修改时间", "clock-refused"),
                            ClickOn(kCalendar, TabHeader("事务"), "tab-tasks"),
                            ClickOn(kCalendar, UnitWithText("时间定身法"), "tick-freeze"),
                            ClickOn(kCalendar, UnitWithText("开始执行设定事务"), "start-freeze").LeavesBox(),
                            AnswerBox("“时间定身法”停下了", "freeze-refused"),
                            Verify("freeze-unticked", [](Session& session, std::string& reason) {
                                HWND window = session.WaitForWindow(kCalendar);
                                HWND box = window ? FindByText(window, "时间定身法") : nullptr;
                                if (!box || SendMessageA(box, BM_GETCHECK, 0, 0) != BST_UNCHECKED) {
                                    reason = "时间定身法 is still ticked";
                                    return false;
                                }
                                return true;
                            }, {kCalendar}),
                            CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
                        }});
    return journeys;
}

const JourneyFile kKeptFile("17-kept", KeptJourneys);

}  // namespace journey
