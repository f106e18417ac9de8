/*
 * Holds the explorer's fixed knowledge of the program: its navigation entries, side list rows,
 * result lists, and where pages and menus lead. Each table is a function-local static built on
 * first call, so the pointers and references the lookups return stay valid until the process ends.
 * Reach lines are read by substring tests in a fixed order, so a narrower pattern must be tested
 * before a broader one it contains. An empty string, an empty list, zero or null means nothing is
 * known.
 */
#include "tools/journey/explorer/explore_program.h"

namespace journey {

const std::vector<NavEntry>& NavEntries()
{
    static const std::vector<NavEntry> entries = {
        {"宝宝取名", 0, nullptr, true},   {"姓名评测", 2, "姓名评测", false}, {"自选列表", 3, nullptr, false},
        {"组合模式", 1, nullptr, true},   {"诗词模式", 6, nullptr, true},     {"取英文名", 5, nullptr, true},
        {"取小名", 7, nullptr, true},     {"生辰八字", -1, "生辰八字", false},
    };
    return entries;
}

// Returns the first entry whose caption matches exactly, or null.
const NavEntry* FindNavEntry(const std::string& caption)
{
    for (const NavEntry& entry : NavEntries())
        if (caption == entry.caption)
            return &entry;
    return nullptr;
}

// Only 生辰八字 carries page -1, so asking for -1 finds it; an unknown page gives null.
const NavEntry* NavEntryOfPage(int page)
{
    for (const NavEntry& entry : NavEntries())
        if (entry.page == page)
            return &entry;
    return nullptr;
}

// The seed picks one of three surnames by remainder, e.g. seed 7 gives 7 % 3 = 1, which is 欧阳.
const char* StartSurname(uint64_t seed)
{
    static const char* const surnames[] = {"王", "欧阳", "司马"};
    return surnames[seed % 3];
}

const std::vector<std::string>& SideListRows()
{
    static const std::vector<std::string> rows = {
        "黄道吉日",   "节日大全", "生男生女",     "血型配对", "2012年生肖运程", "生肖纪年对照表", "指纹预测", "星座配对",
        "新华字典拼音", "新华字典笔画", "分析号码", "生肖配对", "姓氏起源",       "百家姓",         "万年历",
    };
    return rows;
}

const std::vector<std::string>& WindowsInPlaceOfMain()
{
    // The name report, the perpetual calendar and the about window.
    static const std::vector<std::string> captions = {kReportCaption, kCalendarCaption, kAboutCaption};
    return captions;
}

// The 自选列表 test must come before the general SysListView32 test, because that list's line contains
// both. An entry with no known effect gives an empty string, e.g. entry 1 of the 自选列表 menu.
std::string MenuEntryLeadsTo(const std::string& menuLine, int entry)
{
    const auto window = [](const char* caption) { return "window \"" + std::string(caption) + "\""; };
    if (menuLine.find(std::string("\"") + kHelpLabel + "\"") != std::string::npos)
        return entry == 0 ? window(kAboutCaption) : entry == 1 ? "message box 确定" : "";
    if (menuLine.find("page 自选列表 SysListView32") != std::string::npos)
        return entry == 0 ? window(kReportCaption) : entry == 2 ? "message box 是 否" : "";
    if (menuLine.find("SysListView32") != std::string::npos)
        return entry == 0 ? window(kReportCaption) : "";
    return {};
}

// 诗词模式's result list is control #2 and the others are #0; an unknown page gives an empty string.
std::string ResultListName(const std::string& page)
{
    static const std::pair<const char*, const char*> lists[] = {
        {"宝宝取名", "#0"}, {"组合模式", "#0"}, {"诗词模式", "#2"}, {"自选列表", "#0"}};
    for (const auto& [name, n] : lists)
        if (page == name)
            return "control \"" + std::string(kMainCaption) + "\" page " + page + " SysListView32 " + n;
    return {};
}

std::string RowsLine(const std::string& listName)
{
    return "rows " + listName;
}

std::vector<std::string> ThingsBeyond(const std::string& line)
{
    const auto page = [](const char* window, const std::string& name) {
        return "page \"" + std::string(window) + "\" " + name;
    };
    const auto window = [](const char* caption) { return "window \"" + std::string(caption) + "\""; };
    std::vector<std::string> beyond;
    if (line == page(kMainCaption, "趣味工具")) {
        for (const std::string& row : SideListRows())
            beyond.push_back(page(kMainCaption, row));
        beyond.push_back(window(kCalendarCaption));
    } else if (line == window(kCalendarCaption)) {
        for (const char* name : {"农历", "公历", "日历牌", "时间", "事务"})
            beyond.push_back(page(kCalendarCaption, name));
    } else if (line == window(kSkinSettingsCaption)) {
        for (const char* name : {"推荐皮肤", "颜色换肤"})
            beyond.push_back(page(kSkinSettingsCaption, name));
    } else if (line == page(kMainCaption, "宝宝取名") || line == page(kMainCaption, "组合模式") ||
               line == page(kMainCaption, "诗词模式") || line == page(kMainCaption, "自选列表")) {
        // The page name is the text after the last space, e.g. "page \"…\" 组合模式" gives 组合模式.
        const std::string list = ResultListName(line.substr(line.rfind(' ') + 1));
        beyond = {RowsLine(list), "menu " + list, window(kReportCaption)};
        if (line == page(kMainCaption, "自选列表"))
            beyond.push_back("message box 是 否");
    } else if (line.rfind("rows ", 0) == 0) {
        // Drops the five characters of "rows " to get the list's own line.
        beyond = {"menu " + line.substr(5), window(kReportCaption)};
    } else if (line.find(std::string("\"") + kHelpLabel + "\"") != std::string::npos) {
        beyond.push_back(window(kAboutCaption));
    } else if (line.find("page 自选列表 SysListView32") != std::string::npos) {
        beyond.push_back("message box 是 否");
    }
    return beyond;
}

// Uses the same order of tests as MenuEntryLeadsTo, so both agree on which menu a line names.
int MenuEntryCount(const std::string& menuLine)
{
    if (menuLine.find(std::string("\"") + kHelpLabel + "\"") != std::string::npos)
        return 3;  // 联系我们, 软件升级, 软件主页
    if (menuLine.find("page 自选列表 SysListView32") != std::string::npos)
        return 3;  // 查看评分, 删除此名, 删除全部
    if (menuLine.find("SysListView32") != std::string::npos)
        return 4;  // 名字评分, 复制此名, 加入列表, 查看自选
    return 0;
}

// The first text found in the list decides, so 下一页 wins when both texts show; neither gives an
// empty string.
std::string SkinSettingsPage(const std::vector<std::string>& textsShown)
{
    for (const std::string& text : textsShown) {
        if (text == "下一页")
            return "推荐皮肤";
        if (text == "颜色微调")
            return "颜色换肤";
    }
    return {};
}

// Every BnHyperlink control is barred whatever its text; other controls are barred only when their
// text matches one of the listed texts exactly.
bool IsForbidden(const std::string& controlKind, const std::string& text)
{
    if (controlKind == "BnHyperlink")
        return true;
    for (const char* forbidden : {"修改时间", "确认时间修改", "取消时间修改", "定时关机", "时间定身法", "开始执行设定事务"})
        if (text == forbidden)
            return true;
    return false;
}

// The button is matched by any one of its three texts.
bool IsGenerateButtonText(const std::string& text)
{
    return text == kGenerateText || text == kPauseText || text == kContinueText;
}

}  // namespace journey
