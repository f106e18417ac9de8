#pragma once
// The units of a window as the explorer saw it, among which a step's target is found
// (journey_targets.h): read without a message to the program, whose thread may be busy.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/journey/explorer/explore_view.h"
#include "tools/journey/shared/journey_targets.h"

namespace journey {

class SeenUnits final : public WindowUnits {
public:
    explicit SeenUnits(const WindowView& window) : window_(window) {}
    HWND Window() const override { return window_.window; }
    std::string Caption() const override { return window_.caption; }
    HWND WithText(const std::string& text) const override
    {
        const ControlView* control = window_.WithText(text);
        return control ? control->window : nullptr;
    }
    std::vector<HWND> OfClass(const std::string& className) const override
    {
        std::vector<HWND> units;
        for (const ControlView& control : window_.controls)
            if (control.kind == className)
                units.push_back(control.window);
        return units;
    }

private:
    const WindowView& window_;
};

}  // namespace journey
