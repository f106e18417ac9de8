/*
 * Adds the 取小名 page's units and handlers. The units are three pattern radios, the 自定义测算 button
 * with its hidden box, and the seven-column nickname list, each placed on page place.page of the
 * main tabs. It then binds the button's click, the radios' clicks and the list's double click to
 * the page's handlers. The list's size follows the tab's designed size, while the other units keep
 * fixed places.
 */
#include "app/nicknames/nickname_page_definition.h"

#include "app/nicknames/nickname_page.h"
#include "app/nicknames/nickname_page_units.h"

void AddNicknamePage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                     const MainPagePlace& place)
{
    using forms::Define;
    using forms::EventKind;
    using forms::UnitKind;
    // The list spans W - 15 by H - 120 from (6, 64). For example, an 800 x 600 tab gives a list of
    // 785 x 480.
    const int W = place.tabWidth;
    const int H = place.tabHeight;
    // Every unit is put inside the main tabs on this page, so it shows only with that page.
    auto on = [&](forms::UnitDef def) { units.push_back(def.In(place.mainTabs, place.page)); };
    // kChecked makes AA型 the pattern at start, so CheckedPattern finds a pattern before any click.
    // kGroupStart begins the radios' group.
    on(Define(UnitKind::RadioBox, kNicknameAARadioId, kNicknameAARadio, {10, 34, 70, 22}, "AA型")
           .Flags(forms::kGroupStart | forms::kChecked));
    on(Define(UnitKind::RadioBox, kNicknameXiaoARadioId, kNicknameXiaoARadio, {84, 34, 70, 22}, "小A型"));
    on(Define(UnitKind::RadioBox, kNicknameAErRadioId, kNicknameAErRadio, {158, 34, 70, 22}, "A儿型"));
    on(Define(UnitKind::Button, kCustomTestButtonId, kCustomTestButton, {250, 32, 90, 26}, "自定义测算"));
    // Enter in the box tests the nickname typed there.
    on(Define(UnitKind::Edit, kCustomTestBoxId, kCustomTestBox, {346, 34, 120, 22})
           .Flags(forms::kHidden)
           .EnterPresses(kCustomTestButtonId));
    // The columns count from 0, so the double-click copy's cells 1, 2, 5 and 6 are 小名, 读音, 评价 and
    // 吉凶.
    on(Define(UnitKind::ListView, kNicknameListId, kNicknameList, {6, 64, W - 15, H - 120})
           .Columns({{"序号", 50},
                     {"小名", 70},
                     {"读音", 100},
                     {"五行", 70},
                     {"康熙笔画", 80},
                     {"评价(双击复制)", 430},
                     {"吉凶", 60}}));
    // All three radios share OnNicknamePatternChosen, which empties the list when its tag no
    // longer names the checked pattern.
    bindings.insert(bindings.end(), {
                                        {kCustomTestButtonId, EventKind::Click, OnCustomTestClicked},
                                        {kNicknameAARadioId, EventKind::Click, OnNicknamePatternChosen},
                                        {kNicknameXiaoARadioId, EventKind::Click, OnNicknamePatternChosen},
                                        {kNicknameAErRadioId, EventKind::Click, OnNicknamePatternChosen},
                                        {kNicknameListId, EventKind::DoubleClick, OnNicknameListDoubleClick},
                                    });
}
