#include "app/main_window/main_window_definition.h"

#include <windows.h>

#include <iterator>
#include <memory>

#include "app/about/about_window.h"
#include "app/baby_naming/baby_naming_page.h"
#include "app/baby_naming/baby_naming_page_definition.h"
#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/collected_names.h"
#include "app/combination/combination_page_units.h"
#include "app/common/text_cut_word.h"
#include "app/english_names/english_names_page_units.h"
#include "app/favourites/favourites_page_definition.h"
#include "app/favourites/favourites_page_units.h"
#include "app/fun_tools/fun_tools_page_definition.h"
#include "app/fun_tools/fun_tools_page_units.h"
#include "app/main_window/generate_buttons.h"
#include "app/main_window/main_window_events.h"
#include "app/main_window/main_window_layout.h"
#include "app/main_window/main_window_navigation.h"
#include "app/main_window/main_window_page_table.h"
#include "app/main_window/persisted_inputs.h"
#include "app/main_window/result_list_actions.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_unit_ids.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/nicknames/nickname_page_units.h"
#include "app/poems/poem_page_units.h"
#include "app/remote/main_window_remote.h"
#include "app/scoring/scoring_page_units.h"
#include "naming/surname_text.h"
#include "runtime/forms/form_runtime.h"

namespace {

using forms::Define;
using forms::UnitKind;

// The ids the window and its pages give their units below kFirstFreeId, each given to one unit.
constexpr int kNumberedIds[] = {
    kInputGroupId, kMainTabsId, kNavBarPictureId, kHelpLabelId, kGenerateButtonId, kStopButtonId,
    kSecondCharCheckId, kThirdCharCheckId, kFixedCharCheckId, kUseHelpMenuId, kContactUsItemId,
    kSoftwareUpgradeItemId, kTrayMenuId, kSoftwareUpdateItemId, kSurnameBoxId, kYearComboId, kMonthComboId,
    kDayComboId, kHourComboId, kMinuteComboId, kExportButtonId, kNameLengthComboId, kFixedCharBoxId,
    kCollectedGroupId, kBoyTwoCharTimerId, kBoyThreeCharTimerId, kGirlTwoCharTimerId, kGirlThreeCharTimerId,
    kRandomNamesListId, kCombinationListId, kEnglishGroupId, kFavouritesListId, kSideListPanelId,
    kFeatureTabsId, kCustomTestButtonId, kNicknameListId, kCustomTestBoxId, kNicknameAARadioId,
    kNicknameXiaoARadioId, kNicknameAErRadioId, kScoringPageGroupId};
constexpr bool NumberedIdsAreDistinctAndBelowFree()
{
    for (size_t i = 0; i < std::size(kNumberedIds); ++i) {
        if (kNumberedIds[i] <= 0 || kNumberedIds[i] >= kFirstFreeId)
            return false;
        for (size_t j = i + 1; j < std::size(kNumberedIds); ++j)
            if (kNumberedIds[i] == kNumberedIds[j])
                return false;
    }
    return true;
}
static_assert(NumberedIdsAreDistinctAndBelowFree(), "two units share an id, or one is not below kFirstFreeId");

// Designed size: the window's rectangle is its client area (the skin paints caption and border), and
// the units below are placed as the resize table places them at this size.
constexpr int kWindowWidth = 952;
constexpr int kWindowHeight = 672;
constexpr int kNavBarTop = 20;             // 图片框1, in the caption band below the caption buttons
constexpr int kNavBarWidth = 8 * 85 + 7 * 5;
constexpr int kNavBarHeight = 96;
constexpr int kInputGroupTop = kNavBarTop + kNavBarHeight;
constexpr int kInputGroupHeight = 146;     // 分组框18
constexpr int kMainTabsTop = kInputGroupTop + kInputGroupHeight;
constexpr int kMainTabsHeight = kWindowHeight - kNavBarHeight - kInputGroupHeight - 25;

// Plain decimal numbers: the surname's change sets the combos to such texts.
std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> items;
    for (int n = from; n <= to; ++n)
        items.push_back(std::to_string(n));
    return items;
}

void AddInputGroup(std::vector<forms::UnitDef>& units, int& id)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    const unsigned radioFirst = forms::kGroupStart | forms::kDisabled | forms::kChecked;
    units.push_back(Define(UnitKind::GroupBox, kInputGroupId, kInputGroup,
                           {0, kInputGroupTop, kWindowWidth, kInputGroupHeight}, "请设置宝宝相关信息："));
    auto in = [&](forms::UnitDef def) { units.push_back(def.In(kInputGroupId)); };
    // Surname, sex and birth.
    // A caption stands right before its box, and a field 18 pixels or more before the next field's
    // caption, so that a box does not read as belonging to the caption after it.
    in(Define(UnitKind::Label, id++, "标签姓", {12, 26, 40, 18}, "姓氏："));
    // Wide enough to show the six characters it takes.
    in(Define(UnitKind::Edit, kSurnameBoxId, kSurnameBox, {52, 22, 84, 22}).LimitChineseChars(kMaxSurnameChars));
    in(Define(UnitKind::Label, id++, "标签性别", {160, 26, 40, 18}, "性别："));
    in(Define(UnitKind::RadioBox, id++, kBoyRadio, {200, 22, 40, 22}, "男").Flags(forms::kGroupStart | forms::kChecked));
    in(Define(UnitKind::RadioBox, id++, kGirlRadio, {242, 22, 40, 22}, "女"));
    in(Define(UnitKind::Label, id++, "标签出生", {300, 26, 70, 18}, "出生时间："));
    struct Part {
        int id;
        forms::UnitName combo;
        const char* unit;
        std::vector<std::string> items;
        std::string now;
        int width;
    } parts[] = {
        {kYearComboId, kYearCombo, "年", Numbers(1901, 2099), std::to_string(now.wYear), 62},
        {kMonthComboId, kMonthCombo, "月", Numbers(1, 12), std::to_string(now.wMonth), 44},
        {kDayComboId, kDayCombo, "日", Numbers(1, 31), std::to_string(now.wDay), 44},
        {kHourComboId, kHourCombo, "时", Numbers(0, 23), std::to_string(now.wHour), 44},
        {kMinuteComboId, kMinuteCombo, "分", Numbers(0, 59), std::to_string(now.wMinute), 44},
    };
    int x = 370;
    for (const Part& part : parts) {
        in(Define(UnitKind::ComboBox, part.id, part.combo, {x, 22, part.width, 22}, part.now)
               .Items(part.items).Flags(forms::kDropDownList));
        x += part.width + 2;
        in(Define(UnitKind::Label, id++, std::string("标签") + part.unit, {x, 26, 16, 18}, part.unit));
        x += 20;
    }
    // Name length and the element limits of the second and third character.
    in(Define(UnitKind::Label, id++, "标签字数", {12, 56, 70, 18}, "名字字数："));
    in(Define(UnitKind::ComboBox, kNameLengthComboId, kNameLengthCombo, {82, 52, 60, 22}, "三字")
           .Items({"二字", "三字"}).Flags(forms::kDropDownList));
    const char* elements[] = {"金", "木", "水", "火", "土"};
    static_assert(std::size(elements) == std::size(kSecondCharElementRadios) &&
                  std::size(elements) == std::size(kThirdCharElementRadios) &&
                  std::size(elements) == std::size(kElementPoolBoxes));
    struct Limit {
        int check;
        forms::UnitName name;
        const char* caption;
        const forms::UnitName* radios;
        int top;
    } limits[] = {{kSecondCharCheckId, kSecondCharCheck, "第二个字限定五行：", kSecondCharElementRadios, 52},
                  {kThirdCharCheckId, kThirdCharCheck, "第三个字限定五行：", kThirdCharElementRadios, 80}};
    for (const Limit& limit : limits) {
        in(Define(UnitKind::CheckBox, limit.check, limit.name, {170, limit.top, 140, 22}, limit.caption));
        for (int e = 0; e < 5; ++e)
            in(Define(UnitKind::RadioBox, id++, limit.radios[e], {312 + e * 44, limit.top, 42, 22}, elements[e])
                   .Flags(e == 0 ? radioFirst : forms::kDisabled));
    }
    // The fixed character and the minimum score.
    in(Define(UnitKind::CheckBox, kFixedCharCheckId, kFixedCharCheck, {12, 112, 120, 22}, "限定名字中的字："));
    in(Define(UnitKind::Label, id++, "标签限定位置", {136, 116, 20, 18}, "第"));
    in(Define(UnitKind::ComboBox, id++, kFixedCharPositionCombo, {160, 112, 40, 22}, "2")
           .Items({"2", "3"}).Flags(forms::kDropDownList | forms::kDisabled));
    in(Define(UnitKind::Label, id++, "标签限定字", {204, 116, 40, 18}, "个字："));
    // The character the generators put into the name. The box takes what a box usually takes, so that a
    // paste of two characters reaches its check whole and is refused there, not cut to its first.
    in(Define(UnitKind::Edit, kFixedCharBoxId, kFixedCharBox, {246, 112, 40, 22}).Flags(forms::kDisabled));
    // The check box is as wide as its text, so the score box right of it stays shown and clickable; the
    // rest of the sentence follows the box.
    in(Define(UnitKind::CheckBox, id++, kMinimumScoreCheck, {312, 112, 106, 22}, "自动挑选评分为："));
    in(Define(UnitKind::Edit, id++, kMinimumScoreBox, {420, 112, 34, 22}, "80"));
    in(Define(UnitKind::Label, id++, "标签分以上", {458, 116, 84, 18}, "分以上的名字"));
    // The buttons, and the element pools the generator carries between presses (never shown).
    in(Define(UnitKind::Button, kGenerateButtonId, kGenerateButton, {800, 30, 96, 34}, "生成")
           .Flags(forms::kDefaultButton));
    in(Define(UnitKind::Button, kStopButtonId, kStopButton, {800, 80, 96, 34}, "停止"));
    // The export of the names collected on 宝宝取名, and its dialog.
    in(Define(UnitKind::Button, kExportButtonId, kExportButton, {690, 80, 96, 34}, "导出自选"));
    units.push_back(Define(UnitKind::SaveDialog, id++, kExportDialog).Filter("*.txt", "txt"));
    for (const forms::UnitName& pool : kElementPoolBoxes)
        in(Define(UnitKind::Edit, id++, pool, {660, 112, 20, 20}).Flags(forms::kHidden));
}

// The tab control and its eight pages, each page's units from its own definition, in the tabs' order.
void AddPages(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings, int& id)
{
    constexpr int W = kWindowWidth;
    constexpr int H = kMainTabsHeight;
    units.push_back(Define(UnitKind::TabControl, kMainTabsId, kMainTabs, {0, kMainTabsTop, W, H})
                        .Items({"宝宝取名", "组合模式", "名字评分", "自选列表", "趣味工具", "取英文名", "诗词模式", "取小名"}));
    static_assert(SideListFits(H - 36), "the side list's rows fit its panel on the designed window");
    for (const MainPageEntry& entry : kMainPages)
        entry.define(units, bindings, MainPagePlace{kMainTabsId, entry.page, W, H}, id);
}

// The caption band: the navigation bar's picture box (eight items of 85 pixels and their gaps) and the
// label that opens the help menu (a skin popup menu).
void AddCaptionUnits(std::vector<forms::UnitDef>& units)
{
    units.push_back(
        Define(UnitKind::PictureBox, kNavBarPictureId, kNavBarPicture, {6, kNavBarTop, kNavBarWidth, kNavBarHeight}));
    // The keyboard reaches 使用帮助 by Tab; Enter, Space or Down open its menu.
    units.push_back(Define(UnitKind::TransparentLabel, kHelpLabelId, kHelpLabel, {kWindowWidth - 80, 28, 64, 18},
                           "使用帮助")
                        .Colours(0xFFFFFF)
                        .Flags(forms::kTabStop));
}

// The window's menus 使用帮助 and 托盘菜单, which the program never pops up but whose items carry the
// contact and update handlers. The help label's menu and the result lists' menus are skin menus
// (main_window_navigation.h, result_list_menus.h).
void AddMenus(std::vector<forms::UnitDef>& units)
{
    units.push_back(Define(UnitKind::Menu, kUseHelpMenuId, kUseHelpMenu));
    units.push_back(Define(UnitKind::MenuItem, kContactUsItemId, kContactUsItem, {}, "联系我们").In(kUseHelpMenuId));
    units.push_back(
        Define(UnitKind::MenuItem, kSoftwareUpgradeItemId, kSoftwareUpgradeItem, {}, "软件升级").In(kUseHelpMenuId));
    units.push_back(Define(UnitKind::Menu, kTrayMenuId, kTrayMenu));
    units.push_back(Define(UnitKind::MenuItem, kSoftwareUpdateItemId, kSoftwareUpdateItem, {}, "软件更新").In(kTrayMenuId));
}

forms::FormDef MakeMainWindow()
{
    forms::FormDef d;
    d.id = kMainWindowId;
    d.name = "MainWindow";
    d.caption = "宝宝取名";
    d.rect = {40, 20, kWindowWidth, kWindowHeight};
    d.flags = forms::kFormFrameless | forms::kFormResizable | forms::kFormMain | forms::kFormLazyPages;
    int id = kFirstFreeId;
    std::vector<forms::Binding> pageBindings;
    AddCaptionUnits(d.units);
    AddInputGroup(d.units, id);
    AddPages(d.units, pageBindings, id);
    AddMenus(d.units);
    AddRandomNameTimers(d.units, pageBindings);
    d.units.push_back(Define(UnitKind::DbConnection, id++, kDatabaseConnection));
    d.units.push_back(Define(UnitKind::RecordSet, id++, kSpareRecords));
    d.units.push_back(Define(UnitKind::RecordSet, id++, "记录集2"));
    d.units.push_back(Define(UnitKind::RecordSet, id++, kFavouriteRecords));
    d.units.push_back(Define(UnitKind::RecordSet, id++, kPoemRecords));
    d.units.push_back(Define(UnitKind::DbConnection, id++, kPoemSecondConnection));
    AddFavouritesReadTimer(d.units, pageBindings, id);
    using forms::EventKind;
    d.bindings = {
        {0, EventKind::Created, OnMainWindowCreated},
        {0, EventKind::TextCut, OnBoxTextCut},
        {0, EventKind::Resized, OnMainWindowResized},
        {0, EventKind::MayClose, OnMainWindowQueryClose},
        {0, EventKind::Destroying, OnMainWindowDestroy},
        {kMainTabsId, EventKind::PageChanged, OnMainTabChanged},
        {kHelpLabelId, EventKind::MouseDown, OnHelpLabelDown},
        {kContactUsItemId, EventKind::Click, OnMenuContactUs},
        {kSoftwareUpgradeItemId, EventKind::Click, OnSoftwareUpgradeMenuItem},
        {kSoftwareUpdateItemId, EventKind::Click, OnSoftwareUpdateMenuItem},
        {kGenerateButtonId, EventKind::Click, OnGenerateButtonClick},
        {kStopButtonId, EventKind::Click, OnStopButton},
        {kSecondCharCheckId, EventKind::Click, OnSecondCharOptionChanged},
        {kThirdCharCheckId, EventKind::Click, OnThirdCharCheckClicked},
        {kNameLengthComboId, EventKind::SelectionChanged, OnNameLengthChanged},
        {kFixedCharCheckId, EventKind::Click, OnCustomNameOptionChanged},
        {kFixedCharBoxId, EventKind::Changed, OnFixedCharChanged},
        {kSurnameBoxId, EventKind::Changed, OnSurnameEditChanged},
        {kYearComboId, EventKind::SelectionChanged, OnYearComboChanged},
        {kMonthComboId, EventKind::SelectionChanged, OnMonthComboChanged},
        {kDayComboId, EventKind::SelectionChanged, OnDayComboChanged},
        {kHourComboId, EventKind::SelectionChanged, OnHourComboChanged},
        {kMinuteComboId, EventKind::SelectionChanged, OnMinuteComboChanged},
        {kExportButtonId, EventKind::Click, OnExportButtonClicked},
    };
    d.bindings.insert(d.bindings.end(), pageBindings.begin(), pageBindings.end());
    return d;
}

}  // namespace

const forms::FormDef& MainWindowDefinition()
{
    static const forms::FormDef def = MakeMainWindow();
    return def;
}

forms::Form* OpenMainWindow()
{
    auto record = std::make_shared<MainWindowRecord>();
    record->resultListMenuItem = OnResultListMenuItem;
    return forms::OpenModeless(MainWindowDefinition(), nullptr, record);
}
