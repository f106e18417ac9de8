#pragma once
// 生成 and 停止 of the main window. 生成 starts the work of the page shown (宝宝取名's random names,
// 组合模式, 取英文名, 诗词模式 and 取小名, from a table keyed by page), once the surname box holds what
// the page needs; on the other pages it says where names are made. 停止 stops every page's run.
namespace forms {
struct Event;
}  // namespace forms

void OnGenerateButtonClick(forms::Event& event);
void OnStopButton(forms::Event& event);
