#pragma once
// Which controls are boxes a person types into, by their window class.
#include <string>

namespace journey {

// An edit box or a rich edit box (of any version).
inline bool IsTextBox(const std::string& className)
{
    return className == "Edit" || className.rfind("RichEdit", 0) == 0;
}

}  // namespace journey
