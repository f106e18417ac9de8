#pragma once
// The names of the explorer's rules, each written once: a finding names its rule by one of them, and
// the name goes into the finding's key, the saved step lists and the test command's output.
namespace journey {

// The rules that hold in every state and of what a step did (explore_rules.h).
inline constexpr char kRuleControlsInView[] = "controls-in-view";
inline constexpr char kRuleItemsReachable[] = "items-reachable";
inline constexpr char kRuleNavigationShowsPage[] = "navigation-shows-page";
inline constexpr char kRuleMainWindowShown[] = "main-window-shown";
inline constexpr char kRuleEscapeClosesFront[] = "escape-closes-front";
inline constexpr char kRuleOneActiveWindow[] = "one-active-window";
inline constexpr char kRuleFocusInActiveWindow[] = "focus-in-active-window";
inline constexpr char kRuleFocusShown[] = "focus-shown";
inline constexpr char kRuleTextContrast[] = "text-contrast";
inline constexpr char kRuleNavigationHighlightsPage[] = "navigation-highlights-page";
inline constexpr char kRuleWindowsOnScreen[] = "windows-on-screen";
inline constexpr char kRuleModalInFront[] = "modal-in-front";
// The rules of what a step opens and of what a window shows of its choices (explore_rules_windows.h).
inline constexpr char kRuleOpenedWindowActive[] = "opened-window-active";
inline constexpr char kRuleMessageBoxButtonsInLine[] = "message-box-buttons-in-line";
inline constexpr char kRuleChosenRadioShows[] = "chosen-radio-shows";
inline constexpr char kRuleMenuKeyChoice[] = "menu-key-choice";
inline constexpr char kRuleModalWindowShown[] = "modal-window-shown";
// The rules of the results a walk checks against the program's own scorer (explore_results.h).
inline constexpr char kRuleReportOfRow[] = "report-of-row";
inline constexpr char kRuleNamesOfCharacters[] = "names-of-characters";
// The rules of the program's process and what it holds (explore_process.h, explore_objects.h).
inline constexpr char kRuleProgramStarts[] = "program-starts";
inline constexpr char kRuleProgramRuns[] = "program-runs";
inline constexpr char kRuleProgramAnswers[] = "program-answers";
inline constexpr char kRuleObjectsBounded[] = "objects-bounded";
// A replay takes every step of its saved list.
inline constexpr char kRuleReplayTakesEveryStep[] = "replay-takes-every-step";

}  // namespace journey
