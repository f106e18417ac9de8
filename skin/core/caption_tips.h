#pragma once
// The tips of a skinned window's caption buttons: what a person reads over a button, and the name a
// tool outside the program asks for it by (item_place_question.h).
inline constexpr char kCloseTip[] = "关闭";
inline constexpr char kMinimizeTip[] = "最小化";
inline constexpr char kMaximizeTip[] = "最大化";
inline constexpr char kRestoreTip[] = "还原";  // the maximise button's while the window is maximised
inline constexpr char kHelpTip[] = "帮助";
inline constexpr char kMenuTip[] = "主菜单";
