#pragma once
// 宝宝取名's random names: the run of the four timers (生成 starts it, pauses it and lets it go on; 停止
// stops it), their ticks, and the handlers of the input group's options that limit the names. They run
// on the user-interface thread and read their inputs from the window's units at every tick, but for the
// surname, which the run keeps from its start (random_names_run.h).
#include <string>

namespace forms {
class Form;
struct Event;
}  // namespace forms

// 生成 on 宝宝取名: the element pools filled from the sex's name list when a limit is ticked, and the run
// started with the surname box's surname, paused, or let go on.
void StartRandomNames(forms::Form& form);
// A run goes on, paused or not (the run's state, random_names_run.h): 生成 pauses it or lets it go on,
// whatever the surname box holds.
bool RandomNamesRunGoesOn(forms::Form& form);
// 生成 refused on the page after the surname's checks: a start or a resume while the minimum score is on
// at a score no name can pass says so and takes the focus to the minimum box; true when refused.
bool RefuseRandomNamesPress(forms::Form& form);
// Starts a run with the surname (the box's, cleaned), pauses it and lets it go on, by the run's state;
// 生成's caption follows it.
void ToggleNameGeneration(forms::Form& form, const std::string& surname);
// 停止: the timers stop and the run is left (the caption is 停止's to set).
void StopRandomNames(forms::Form& form);
// A page change leaves the run: its timers tick on until 停止, 生成's caption goes back to 生成 (the
// page change sets it), and a press on the page starts a new run.
void LeaveRandomNamesRun(forms::Form& form);
void OnBoyName2Timer(forms::Event& event);
void OnBoyName3Timer(forms::Event& event);
void OnGirlName2Timer(forms::Event& event);
void OnGirlName3Timer(forms::Event& event);
void OnSecondCharOptionChanged(forms::Event& event);
void OnThirdCharCheckClicked(forms::Event& event);
// A choice of 组合框设置名字个数: "二字" greys the third-character limit, "三字" gives it back.
void OnNameLengthChanged(forms::Event& event);
void OnCustomNameOptionChanged(forms::Event& event);
// 编辑框限定字 holds one character a name is made of, or none: anything else typed or pasted there is
// refused with a word, and the box keeps what it held.
void OnFixedCharChanged(forms::Event& event);
