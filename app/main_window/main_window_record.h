#pragma once
// The main window's own record, hung on the window as the subject it is opened with (OpenMainWindow):
// what the window and its pages keep while it lives, so that a second main window (a test's next one)
// starts afresh and meets nothing of the first. On the user-interface thread; a worker takes copies of
// what it needs when its run starts.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "naming/three_talents.h"

namespace forms {
class Form;
}  // namespace forms

struct MainWindowRecord {
    // The three-talents table every scorer of the window reads table SC through, on the connection
    // 数据库连接1; made by the window's creation, gone with the window.
    std::unique_ptr<ThreeTalentsTable> talents;
    // The surname the generators last took: the settings file's at the start, the surname box's at a
    // start of 宝宝取名 or 组合模式 and at 取小名's 自定义测算. 取小名's 生成 counts its strokes.
    std::string generatorSurname;
    // The row 宝宝取名's two-character boy names keep in view while they come: where the favourites list
    // last ended (the index of its last row) or where a run of 诗词模式 last stood (the byte position of
    // its first character in its pool), whichever came last; 0 until one of them has run.
    int rowKeptInView = 0;
    // Each page's own record, by the page's place among the tabs, made at its first use.
    std::vector<std::any> pages;
};

// The record of the window opened by OpenMainWindow; null for any other window.
MainWindowRecord* MainWindowRecordOf(forms::Form& window);

// A page's record on the main window, of the page's own type, made at its first use; null on a window
// that is no main window.
template <typename T>
T* PageRecordOf(forms::Form& window, int page)
{
    MainWindowRecord* record = MainWindowRecordOf(window);
    if (!record || page < 0)
        return nullptr;
    if (record->pages.size() <= static_cast<size_t>(page))
        record->pages.resize(static_cast<size_t>(page) + 1);
    std::any& slot = record->pages[static_cast<size_t>(page)];
    if (!slot.has_value())
        slot = std::make_shared<T>();
    auto* held = std::any_cast<std::shared_ptr<T>>(&slot);
    return held ? held->get() : nullptr;
}
