#include "app/main_window/main_window_events.h"

#include "app/favourites/favourites_import.h"
#include "app/favourites/favourites_page_units.h"
#include "app/generators/generator_workers.h"
#include "app/main_window/birth_day_list.h"
#include "app/main_window/main_window_navigation.h"
#include "app/main_window/main_window_page_table.h"
#include "app/main_window/main_window_place.h"
#include "app/main_window/main_window_ui.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/main_window_kit/settings_file.h"
#include "app/main_window_kit/start_database.h"
#include "app/poems/poem_page.h"
#include "app/remote/main_window_remote.h"
#include "app/scoring/report_window_main_units.h"
#include "runtime/db/database.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/ini.h"
#include "runtime/wide_path.h"
#include "skin/forms/message_box.h"

namespace {

const char kDatabaseUnavailableText[] = "名字数据库无法打开。\n自选列表的名字不会保存。";
const char kSettingsTooLargeText[] =
    "设置文件 data\\setsoft.ini 太大，不像是本程序写的。\n"
    "程序不读它，也不改写它：上次的姓氏没有读出来，\n"
    "这次填的姓氏也不会留到下次。";

// Takes the database from the start-up's helper, which opened it beside the window's making, and
// attaches 记录集3. A file another copy of the program holds is opened again at a later use, without a
// word now; false when the file is missing or damaged.
bool OpenMainWindowDatabase(forms::Form& window)
{
    AttachMainWindowTalents(window);
    return EnsureMainDatabase(window) != MainDatabaseState::Unusable;
}

}  // namespace

void OnMainWindowCreated(forms::Event& event)
{
    forms::Form& window = event.form;
    forms::ProcessPendingMessages();
    BuildMainWindowUi(window);
    FitDayListToMonth(window);
    PlaceClearOfOtherCopies(window);
    window.Self().SetVisible(true);
    const std::string surname = ReadSurnameSetting();
    if (MainWindowRecord* record = MainWindowRecordOf(window))
        record->generatorSurname = surname;
    window.Get(kSurnameBox).SetText(surname);
    const bool settingsTooLarge = IniTooLarge(SettingsFilePath());
    // The database before the server: the favourites work while a slow server is still asked.
    const bool databaseOpen = OpenMainWindowDatabase(window);
    // Windows ignores the read-only attribute on folders: the program still writes setsoft.ini and
    // data.dll in there.
    SetFileAttributesW(WidePath(FilePath("data")).c_str(),
                       FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    window.Get(kMainTabs).SetCurrentPage(kBabyNamingPage);
    ShowNavItemOfPage(window);
    // Everything is painted once, when the loop finds nothing else to do: painting here as well would
    // paint every control of the window twice before it answers.
    RedrawWindow(window.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (settingsTooLarge)
        ShowMessageBox(window.Window(), kSettingsTooLargeText, MB_OK, "提示");
    if (!databaseOpen && window.IsAlive())
        ShowMessageBox(window.Window(), kDatabaseUnavailableText, MB_OK, "提示");
    if (window.IsAlive())
        CarryOverOlderFavourites(window);
    // Without the service the program goes on without the server clock. The user may close the
    // window while the server is asked; the exchange then ends at once.
    if (window.IsAlive())
        ConnectMainWindowToServer(window.Window());
}

void OnMainTabChanged(forms::Event& event)
{
    ShowNavItemOfPage(event.form);
    // Back on a page whose run goes on (诗词模式's), 生成 says what it does to the run; a run of 宝宝取名
    // is left, and 生成 starts a new one there.
    const MainPageEntry* shown = MainPageEntryOf(event.form.Get(kMainTabs).CurrentPage());
    const char* run = shown && shown->runCaption ? shown->runCaption(event.form) : nullptr;
    event.form.Get(kGenerateButton).SetText(run ? run : "生成");
    for (const MainPageEntry& entry : kMainPages)
        if (entry.pageChanged)
            entry.pageChanged(event.form);
    if (shown && shown->shown)
        shown->shown(event.form);
}

void OnMainWindowQueryClose(forms::Event& event)
{
    // The workers score through the connection and write the window's lists: they end first.
    StopGeneratorWorkers();
    forms::Form& window = event.form;
    // Nor does the favourites list read on: the connection closes.
    window.Get(kFavouritesReadTimer).SetInterval(0);
    for (forms::UnitName records : {kFavouriteRecords, kSpareRecords})
        if (DbRecordSet* set = window.Get(records).RecordSet())
            set->Close();
    if (DbConnection* connection = window.Get(kDatabaseConnection).Connection())
        connection->Close();
}

void OnMainWindowDestroy(forms::Event& event)
{
    // Also when the window goes without being asked (the runtime's shutdown): no worker may outlive
    // the units and the connection it uses.
    StopGeneratorWorkers();
    DestroyPickerCheckBoxes(event.form);
    // The window's own destruction is under way; asking for it again does nothing.
    event.form.Destroy();
}
