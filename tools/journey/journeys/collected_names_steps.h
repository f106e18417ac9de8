#pragma once
// Steps around the side box of collected names: the file an export of them is saved to.
#include <functional>
#include <string>

#include "tools/journey/runner/journey_runner.h"

namespace journey {

// What the save dialog meets at the chosen path: a file an earlier run exported there is deleted
// first, as it would bring the replace question.
enum class EarlierFile { Kept, Deleted };

// In the open save dialog: the whole path pasted into its file name field, and Return.
Step SaveInDialog(std::function<std::wstring(Session&)> path, const std::string& name,
                  EarlierFile earlier = EarlierFile::Kept);

}  // namespace journey
