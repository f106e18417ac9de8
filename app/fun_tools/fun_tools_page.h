#pragma once
// The side list of 趣味工具 on 画板5: one row per feature page of 高级选择夹2, in their order.
namespace forms {
class Unit;
}  // namespace forms

// Makes the side list on the panel, once its window is made.
void BuildSideList(forms::Unit& panel);
// Side-list row (1 to 15) shows feature page row - 1 of 高级选择夹2; row 15 also opens the perpetual
// calendar. The child number is not used.
void OnSideListClicked(int row, int child);
