#pragma once
// The run of 宝宝取名's random names: its state as 生成 finds it, the surname its timers' ticks make names
// with, taken from the surname box when 生成 starts the run and kept through its pauses, whatever the
// box, the settings file or another page holds meanwhile; and what its latest tick left.
#include <string>

#include "naming/random_names.h"

namespace forms {
class Form;
}  // namespace forms

struct RandomNamesRun {
    // Idle once 停止 or a page change has left the run: 生成 on the page then starts a new one.
    RandomRunState state = RandomRunState::Idle;
    std::string surname;
    std::string lastFullName;     // the candidate of the latest tick, listed or not
    std::string lastScoreTag;     // and its score tag
    std::string fixedNameChar;    // the fixed character of the latest tick that put one in
    std::string lastCheckedPool;  // what the latest element-pool choice gave (element_pools.h)
};

// The run of the main window's 宝宝取名 page, kept in the window's record; null on another window.
RandomNamesRun* RandomNamesRunOf(forms::Form& window);
