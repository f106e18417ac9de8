#include "app/startup/program_startup.h"

#include "app/generators/generator_workers.h"
#include "app/main_window/main_window_definition.h"
#include "app/main_window/main_window_pictures.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/main_window_kit/start_database.h"
#include "app/scoring/birth_chart_window.h"
#include "gdiplus/installed_families.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/random.h"
#include "skin/core/engine_startup.h"
#include "skin/core/skin_options.h"
#include "skin/custom/group_list.h"
#include "skin/custom/nav_bar.h"
#include "skin/custom/skin_canvas.h"
#include "skin/custom/tab_strip.h"

namespace {

// The birth chart's worker ends on its own soon after its window has gone.
constexpr int kBirthChartWorkerWaitMs = 5000;
// The pictures a start works out, for the next start (beside the settings the program keeps).
constexpr char kStartPicturesFile[] = "data\\startup.pictures";

void CALLBACK KeepStartPictures(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    KeepMainWindowPicturesForNextStart();
}

}  // namespace

int ProgramStartup()
{
    forms::InitFormRuntime();  // also makes the program's folder the current directory
    InitGlobals();
    forms::SetExitRoutine(ReleaseGlobals);
    // The module initialisers: the skin engine's is the one with an effect.
    InitSkinEngine();
    // The main window is frameless: its client area is as large as its definition.
    const forms::FormDef& mainWindow = MainWindowDefinition();
    // Beside the making of its windows: the main window's pictures, then its database.
    StartPreparingMainWindowPictures(mainWindow.rect.width, mainWindow.rect.height,
                                     [database = ProgramDatabasePath()] { StartDatabase().Prepare(database); },
                                     FilePath(kStartPicturesFile));
    // GDI+ lists the installed font families at its first font, loading every family of the system
    // once; done before the windows are made, the memory that takes is reused by their making.
    ListInstalledFamilies();
    OpenMainWindow();
    // A timer comes once no paint is waiting: the first paint is over, and what it took to draw it is
    // kept for the next start.
    SetTimer(nullptr, 0, 0, KeepStartPictures);
    forms::RunMessageLoop();
    forms::ShutdownFormRuntime();  // runs ReleaseGlobals
    return 0;
}

void InitGlobals()
{
    ResetMainWindowRun();  // g_seenTexts empty
    SeedRandomFromClock();
    // The shared objects of the custom-drawn controls, attached to nothing yet.
    g_navBar = SkinNavBar();
    g_groupList = SkinGroupList();
    g_tabStrip = SkinTabStrip();
    g_skinCanvas = SkinCanvas();
}

void ReleaseGlobals()
{
    StopGeneratorWorkers();
    WaitForBirthChartWorkers(kBirthChartWorkerWaitMs);
    FinishPreparingMainWindowPictures();
    ResetMainWindowRun();
    // A picture still being decoded when the program ends is left to end with the process, and GDI+
    // with it.
    if (forms::PictureWorkEnded())
        ShutdownGdiplus(g_gdiplusToken);
}
