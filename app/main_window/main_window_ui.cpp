#include "app/main_window/main_window_ui.h"

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/collected_names.h"
#include "app/english_names/english_names_page_units.h"
#include "app/fun_tools/fun_tools_page.h"
#include "app/fun_tools/fun_tools_page_units.h"
#include "app/main_window/main_window_navigation.h"
#include "app/main_window/main_window_pictures.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/pictures/pictures.h"
#include "app/poems/poem_page_units.h"
#include "app/scoring/report_window_main_units.h"
#include "app/scoring/scoring_page_units.h"
#include "app/skin_settings/skin_settings_window.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_runtime.h"
#include "skin/custom/nav_bar.h"
#include "skin/forms/caption_buttons.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/form_window_proc.h"
#include "skin/forms/on_request_skinning.h"
#include "skin/forms/skin_appearance.h"
#include "skin/forms/skin_menus.h"

namespace {

// The navigation items in the bar's order, which is the order of the navigation pictures (NavBarPictureBytes) and of the item numbers
// OnNavBarClicked takes.
const char* const kNavBarCaptions[kNavBarPictureCount] = {"宝宝取名", "姓名评测", "自选列表", "组合模式",
                                                          "诗词模式", "取英文名", "取小名",   "生辰八字"};

const forms::UnitName kSkinnedGroupBoxes[] = {
    kCharPickerGroup, kScoringPageGroup, kEnglishGroup, kBoyOrGirlGroup, kZodiacYearGroup,
    kFingerprintsGroup, kStarSignsGroup, kNumbersGroup, kCollectedGroup, kZodiacPairsGroup,
    kInputGroup, kSurnameOriginsGroup, kCalendarGroup, kZodiacPairsNoteGroup, kStarSignsNoteGroup,
};

// True when the unit is the one the definition names `name`.
bool IsUnit(const forms::Unit& unit, forms::UnitName name)
{
    return unit.Name() == name.Text();
}

bool IsSkinnedGroupBox(const forms::Unit& unit)
{
    for (forms::UnitName box : kSkinnedGroupBoxes)
        if (IsUnit(unit, box))
            return true;
    return false;
}

// The group boxes: their children take the skin's background; no fill of their own shows.
void SkinPageGroupBox(forms::Unit& box)
{
    SkinGroupBox(box.Window(), 1, GetSysColor(COLOR_BTNFACE), 0, 1);
}

// The skin calls its handlers with an array of integers: the item number comes first.
template <void (*Handler)(int)>
int CallWithItem(const int* arguments, int count)
{
    if (count >= 1)
        Handler(arguments[0]);
    return 0;
}

// The help menu, items 100 pixels wide, chosen items going to OnHelpMenuItem.
void BuildHelpMenu()
{
    g_helpMenu = CreateSkinPopupMenu(100);
    for (const char* caption : {"联系我们", "软件升级", "软件主页"})
        AddSkinMenuItem(g_helpMenu, caption);
    SetSkinMenuCallback(g_helpMenu, CallWithItem<OnHelpMenuItem>);
}

// The bar on 图片框1: page buttons of 85 x 75 that show no page windows of their own (the handler
// switches the pages), none of them current at first. The items that open a window act on every click.
void BuildNavBar(forms::Form& window)
{
    g_navBar.Attach(window.Get(kNavBarPicture).Window(), 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    for (int i = 0; i < kNavBarPictureCount; ++i) {
        NavBarItemOptions item;
        item.image = NavBarPictureBytes(i);
        item.caption = kNavBarCaptions[i];
        item.layout = 0;
        if (i == 0) {
            item.width = 85;
            item.height = 75;
            item.checked = false;
        }
        item.opensWindow = NavItemOpensWindow(i + 1);
        item.keepsPage = NavItemKeepsPage(i + 1);
        g_navBar.AddItem(item);
    }
    g_navBar.SetClickCallback(CallWithItem<OnNavBarClicked>);
}

// Units made when their page is first shown, dressed as those made at the start were and in the same
// order: the side list and the group boxes before their container's skin visits them, the feature
// pages' tab control after.
void DressLateUnit(forms::Unit& unit)
{
    if (IsSkinnedGroupBox(unit))
        SkinPageGroupBox(unit);
    else if (IsUnit(unit, kSideListPanel))
        BuildSideList(unit);
    SkinLateChild(unit.Window());
    if (IsUnit(unit, kFeatureTabs))
        SkinControl(unit.Window());
}

int OpenSkinSettingsFromCaption(const int*, int)
{
    // The skin calls back without a window: the caption button is the main window's.
    OpenSkinSettingsWindow(FindMainWindow());
    return 0;
}

// The window a question about the main window belongs to: the program's window in front (a window
// standing in for the hidden main window, a modal window, the main window itself), else the main window.
HWND WindowInFront(HWND main)
{
    HWND active = GetActiveWindow();
    return active && IsWindowVisible(active) && IsWindowEnabled(active) ? active : main;
}

// Asked before the window's close shows anything, and when the session ends (a shutdown, a log-off,
// 定时关机): names collected and not exported go only with a word.
bool AskBeforeClosing(HWND window)
{
    forms::Form* form = FindMainWindow();
    return !form || form->Window() != window || MayCloseWithCollectedNames(*form, WindowInFront(window));
}

}  // namespace

void BuildMainWindowUi(forms::Form& window)
{
    // The pages' units are made when a page is first shown: the skin dresses them then.
    forms::SetUnitWindowMadeHandler(DressLateUnit);
    HWND hwnd = window.Window();
    g_configPath = "data\\config.ini";

    // Every start shows the built-in picture and theme colour, whatever skin the user chose last time
    // ("data\config.ini" is the skin settings window's alone).
    ApplyPreparedSkin(TakeMainWindowSkin());

    SetSkinOptions(true, 0);
    SkinFormOptions form;
    form.captionHeight = 120;
    form.frameEnabled = 1;
    form.resizable = 1;
    form.helpButton = 0;
    form.showTitle = 1;
    form.captionGradient = 1;
    form.statusHeight = 5;
    SkinForm(hwnd, form);
    // Smaller than designed, the units of the input group would be cut off or overlap.
    SetFormMinimumSize(hwnd, window.Self().Width(), window.Self().Height());
    AddTitleBarButton(hwnd, PictureBytes(Picture::SkinButton), kSkinSettingsTip, OpenSkinSettingsFromCaption);

    SetFormCloseEffect(hwnd, 1);  // shrink and fade
    SetFormCloseQuestion(hwnd, AskBeforeClosing);
    TitleTextStyle title;  // white on a soft black halo, font, size and weight as they are
    title.textColour = 0xFFFFFF;
    title.glowColour = 0x000000;
    title.softGlow = 1;
    SetTitleTextStyle(hwnd, title);
    StatusTextStyle status;  // white on a 0xFF0090 halo, font and size as they are
    status.inverseText = false;
    status.halo = true;
    status.haloTextColour = 0xFFFFFF;
    status.haloColour = 0xFF0090;
    SetStatusBandStyle(hwnd, status);
    BuildHelpMenu();
    BuildNavBar(window);
    // The group boxes of pages not shown yet are dressed when their page is first shown.
    for (forms::UnitName box : kSkinnedGroupBoxes)
        if (window.Get(box).WindowMade())
            SkinPageGroupBox(window.Get(box));
    // The side list and the feature pages wait for 趣味工具 when it is not shown yet.
    if (window.Get(kSideListPanel).WindowMade())
        BuildSideList(window.Get(kSideListPanel));
    SkinControl(window.Get(kMainTabs).Window());
    if (window.Get(kFeatureTabs).WindowMade())
        SkinControl(window.Get(kFeatureTabs).Window());
    // The tab controls keep their own page headers beside the bar and the list: 趣味工具 of 高级选择夹1
    // is reached only through them.
}
