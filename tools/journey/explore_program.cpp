/*
 * Holds the fixed tables the explorer knows of this program. These are the navigation entries with
 * the page each shows and the window it opens, the side list's rows, and the windows shown in the
 * main window's place. It also holds the tests for controls a walk must not press and for the
 * captions of 生成. Each table is a function-local static built on its first call, so the references
 * and NavEntry pointers handed out stay valid for the run.
 */
#include "tools/journey/explore_program.h"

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

// A linear search in table order; the first entry with an equal caption wins.
const NavEntry* FindNavEntry(const std::string& caption)
{
    for (const NavEntry& entry : NavEntries())
        if (caption == entry.caption)
            return &entry;
    return nullptr;
}

// The first entry in table order whose page equals `page`.
const NavEntry* NavEntryOfPage(int page)
{
    for (const NavEntry& entry : NavEntries())
        if (entry.page == page)
            return &entry;
    return nullptr;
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
    static const std::vector<std::string> captions = {"名字评分", "农历时钟工具", "联系我们"};
    return captions;
}

bool IsForbidden(const std::string& controlKind, const std::string& text)
{
    // Every BnHyperlink is forbidden whatever its text; other controls only by an exact match of
    // their text.
    if (controlKind == "BnHyperlink")
        return true;
    for (const char* forbidden : {"修改时间", "确认时间修改", "取消时间修改", "定时关机", "时间定身法", "开始执行设定事务"})
        if (text == forbidden)
            return true;
    return false;
}

bool IsGenerateButtonText(const std::string& text)
{
    return text == "生成" || text == "暂停" || text == "继续";
}

}  // namespace journey
