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
    // The pages' own records, one of each type, made at their first use.
    std::vector<std::any> pages;
    // What an item chosen on the result lists' menu does (result_list_menus.h): the main window's table
    // of its pages' lists, given by OpenMainWindow; null on a window opened otherwise.
    void (*resultListMenuItem)(forms::Form& window, int item) = nullptr;
};

// The record of the window opened by OpenMainWindow; null for any other window.
MainWindowRecord* MainWindowRecordOf(forms::Form& window);

// A page's record on the main window, of a type of the page's own (one record of each type), made at
// its first use; null on a window that is no main window.
template <typename T>
T* PageRecordOf(forms::Form& window)
{
    MainWindowRecord* record = MainWindowRecordOf(window);
    if (!record)
        return nullptr;
    for (std::any& slot : record->pages)
        if (auto* held = std::any_cast<std::shared_ptr<T>>(&slot))
            return held->get();
    auto made = std::make_shared<T>();
    record->pages.emplace_back(made);
    return made.get();
}
