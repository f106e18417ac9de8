#include "app/fun_tools/fun_tools_page_definition.h"

#include <string>

#include "app/fun_tools/fun_tools_page_units.h"
#include "app/fun_tools/local_pages.h"
#include "runtime/forms/form_runtime.h"

const char* const kFeaturePageTitles[kFeaturePageCount] = {
    "黄道吉日", "节日大全",   "生男生女",   "血型配对",   "2012年生肖运程", "生肖纪年对照表", "指纹预测", "星座配对",
    "新华字典拼音", "新华字典笔画", "分析号码", "生肖配对", "姓氏起源",       "百家姓",         "万年历",
};

namespace {

using forms::Define;
using forms::UnitKind;

#include "app/fun_tools/feature_page_texts.inc"

// The program has no content server: its HTML viewers show pages shipped in its folder (pages\), as
// links that the browser opens. The link names the page relative to the folder, so it opens whatever
// letters the folder's name holds; the viewer shows where it lies below the text.
std::string PageAddress(const char* file)
{
    return std::string("pages\\") + file;
}

class PageBuilder {
public:
    PageBuilder(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings, const FunPagePlace& place,
                int& id)
        : units_(units), bindings_(bindings), tabs_(place.featureTabs), id_(id)
    {
        width_ = FeatureTabsWidth(place.tabWidth, 180);
        height_ = place.tabHeight - 50;
    }

    // A read-only text box filling the page.
    void Text(int page, forms::UnitName name, const char* text)
    {
        units_.push_back(Define(UnitKind::Edit, id_++, name, {4, kFeatureUnitTop, width_ - 53, FeatureUnitHeight(height_)}, text)
                             .Flags(forms::kMultiLine | forms::kReadOnly | forms::kVScroll)
                             .In(tabs_, page));
    }
    // An HTML viewer showing a local page: the link says what the page holds, and the viewer where it
    // lies; a link that cannot be opened says why.
    void Viewer(int page, const LocalPage& local)
    {
        const int viewer = id_++;
        units_.push_back(Define(UnitKind::HtmlViewer, viewer, local.viewer, {4, kFeatureUnitTop, width_ - 50, FeatureUnitHeight(height_)},
                                std::string(local.what) + "（点击用浏览器打开本地页面）")
                             .Link(PageAddress(local.file))
                             .In(tabs_, page));
        bindings_.push_back({viewer, forms::EventKind::LinkFailed, OnLocalPageNotOpened});
    }
    // A group box with a line or two of text (its label named after the box).
    void Note(int page, forms::UnitName group, const char* caption, const std::string& text, int left = 4,
              int width = 740)
    {
        const int box = id_++;
        units_.push_back(Define(UnitKind::GroupBox, box, group, {left, 26, width, 110}, caption).In(tabs_, page));
        units_.push_back(
            Define(UnitKind::Label, id_++, std::string("标签") + group.Text(), {12, 26, width - 24, 60}, text).In(box));
    }
    // A group box as high as the page holding a read-only text box (named after the box); `width` 0
    // fills the page.
    void Panel(int page, forms::UnitName group, const char* caption, const char* text, int width = 0)
    {
        const int box = id_++;
        const int w = width > 0 ? width : width_ - 53;
        const int h = FeatureUnitHeight(height_);
        units_.push_back(Define(UnitKind::GroupBox, box, group, {4, kFeatureUnitTop, w, h}, caption).In(tabs_, page));
        units_.push_back(Define(UnitKind::Edit, id_++, std::string("编辑框") + group.Text(), {10, 22, w - 20, h - 34}, text)
                             .Flags(forms::kMultiLine | forms::kReadOnly | forms::kVScroll)
                             .In(box));
    }
    // A panel of the facts to pair, and beside it a word on pairing.
    void Pair(int page, forms::UnitName left, forms::UnitName right, const char* caption, const char* facts)
    {
        const int panel = width_ - 53 - 190;
        Panel(page, left, caption, facts, panel);
        Note(page, right, "说明", "配对之说只是趣味，没有科学依据，仅供娱乐。", panel + 10, 180);
    }

private:
    std::vector<forms::UnitDef>& units_;
    std::vector<forms::Binding>& bindings_;
    int tabs_;
    int& id_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace

void AddFunToolsPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings, const FunPagePlace& place,
                     int& id)
{
    units.push_back(Define(UnitKind::DrawingPanel, place.sidePanel, kSideListPanel, {4, 26, 180, place.tabHeight - 36})
                        .In(place.mainTabs, place.page));
    std::vector<std::string> titles(kFeaturePageTitles, kFeaturePageTitles + kFeaturePageCount);
    units.push_back(Define(UnitKind::TabControl, place.featureTabs, kFeatureTabs,
                           {188, 26, FeatureTabsWidth(place.tabWidth, 180), place.tabHeight - 50})
                        .Items(titles)
                        .In(place.mainTabs, place.page));

    PageBuilder pages(units, bindings, place, id);
    pages.Viewer(kLuckyDaysPage, kLocalPages[0]);
    pages.Text(kFestivalsPage, kFestivalsBox, kFestivalsText);
    pages.Note(kBoyOrGirlPage, kBoyOrGirlGroup, "生男生女",
               "孩子的性别由父亲精子所带的性染色体（X或Y）决定，生男生女的机会大致各半。民间流传的清宫表等"
               "推算方法没有科学依据，此页仅供娱乐。");
    pages.Text(kBloodTypesPage, kBloodTypesBox, kBloodTypesText);
    pages.Panel(kZodiacYearPage, kZodiacYearGroup, "2012年生肖运程", kYear2012Text);
    pages.Text(kZodiacTablePage, kZodiacTableBox, kZodiacYearsText);
    pages.Note(kFingerprintsPage, kFingerprintsGroup, "指纹预测",
               "民间有“一螺穷，二螺富，三螺四螺开当铺”等说法，按手指上螺纹（斗）的多少说运气。指纹的纹型"
               "由遗传决定，与命运无关，此页仅供娱乐。");
    pages.Pair(kStarSignPairsPage, kStarSignsGroup, kStarSignsNoteGroup, "十二星座", kStarSignsText);
    pages.Viewer(kDictionaryPinyinPage, kLocalPages[1]);
    pages.Viewer(kDictionaryStrokesPage, kLocalPages[2]);
    pages.Panel(kNumbersPage, kNumbersGroup, "分析号码", kNumbersText);
    pages.Pair(kZodiacPairsPage, kZodiacPairsGroup, kZodiacPairsNoteGroup, "十二生肖", kZodiacPairsText);
    pages.Note(kSurnameOriginsPage, kSurnameOriginsGroup, "姓氏起源",
               "中国的姓氏多源于上古的姓与氏，秦汉以后二者合而为一。姓氏的来源有以国为氏、以邑为氏、以官为氏、"
               "以职业为氏、以祖先的字或名为氏等。想了解一个姓氏的来历，可查阅地方志和族谱。");
    pages.Viewer(kHundredSurnamesPage, kLocalPages[3]);
    pages.Note(kPerpetualCalendarPage, kCalendarGroup, "万年历", "点击左侧的“万年历”打开农历时钟工具：公历农历对照、节气、四柱和时钟。");
}
