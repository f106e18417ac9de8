#pragma once
// Steps around the side box of collected names: a name collected there from 宝宝取名, and the file an
// export of them is saved to.
#include <functional>
#include <string>
#include <vector>

#include "tools/journey/runner/journey_runner.h"

namespace journey {

// What the program asks on closing while the collected names have not been exported.
inline constexpr char kUnexported[] = "还没有导出";

// Names on 宝宝取名 for a moment, and the top one collected into the side box. The steps' names end in
// "-<tag>" when a journey collects more than once, and the tag is given.
std::vector<Step> CollectTopName(const std::string& tag = "");

// The side box holds a collected name; `missing` says what it means when it holds none.
Step CollectedNamesHoldAName(const std::string& name, const std::string& missing);

// What the save dialog meets at the chosen path: a file an earlier run exported there is deleted
// first, as it would bring the replace question.
enum class EarlierFile { Kept, Deleted };

// In the open save dialog: the whole path pasted into its file name field, and Return.
Step SaveInDialog(std::function<std::wstring(Session&)> path, const std::string& name,
                  EarlierFile earlier = EarlierFile::Kept);

}  // namespace journey
