/*
 * Checks of what must hold after a step, run on a ProgramView or on a step's before and after
 * views. Each Check function appends at most one Finding to the list it is given and then returns.
 * The helpers also read the live program: the screen's pixels, a radio's check state and the owner
 * chain. RadioDotArea is shared with callers outside, which use it to find where a radio's dot is
 * drawn.
 */
#include "tools/journey/explorer/explore_rules_windows.h"

#include <commctrl.h>

#include <cstdio>
#include <map>
#include <string>

#include "skin/core/colour_contrast.h"
#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// A dot whose darkest part stands apart from an empty indicator less than a thin line needs to show.
constexpr double kLeastDotContrast = 1.3;

bool IsPushButton(const ControlView& control)
{
    // Only the type bits of the style decide, so a default push button counts as well as a plain
    // one, while checkboxes and group boxes of the same class do not.
    const LONG_PTR type = control.style & BS_TYPEMASK;
    return control.kind == WC_BUTTONA && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// Both the plain and the automatic radio count, and a checkbox of the same class is left out.
bool IsRadio(const ControlView& control)
{
    const LONG_PTR type = control.style & BS_TYPEMASK;
    return control.kind == WC_BUTTONA && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// Whether `window` is `owner` or a window that `owner` owns, however deep.
bool OwnedBy(HWND window, HWND owner)
{
    // Walks up the owner chain starting from the window itself, so a window counts as owning
    // itself. It stops at a window with no owner or after 16 windows, and an owner any deeper
    // counts as not owning.
    for (int depth = 0; window && depth < 16; ++depth, window = GetWindow(window, GW_OWNER))
        if (window == owner)
            return true;
    return false;
}

// The darkest colour of an area of the screen, by its luminance.
COLORREF DarkestColour(const RECT& area)
{
    // Starts from white, so an area with no pixels gives white, and of equally dark pixels the
    // first one is kept.
    COLORREF darkest = RGB(255, 255, 255);
    for (COLORREF pixel : ScreenPixels(area))
        if (RelativeLuminance(pixel) < RelativeLuminance(darkest))
            darkest = pixel;
    return darkest;
}

// Whether the radio is chosen, as it tells; false when it does not answer in time.
bool Chosen(HWND radio)
{
    DWORD_PTR state = 0;
    // Asks the radio itself, waiting up to 2000 ms and giving up at once on a hung window. An
    // indeterminate state counts as not chosen.
    return SendMessageTimeoutA(radio, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state) && state == BST_CHECKED;
}

}  // namespace

RECT RadioDotArea(const RECT& control)
{
    // For a control from top 100 to bottom 120, top is 100 + (20 - 12) / 2 + 3 = 107, so the dot
    // spans left+5 to left+11 across and 107 to 113 down, with right and bottom exclusive.
    const LONG top = control.top + (control.bottom - control.top - 12) / 2 + 3;
    return RECT{control.left + 5, top, control.left + 11, top + 6};
}

void CheckOpenedWindowActive(const StepSeen& step, std::vector<Finding>& found)
{
    if (!step.action || !step.before || step.after->inMenu)
        return;
    const ProgramView& view = *step.after;
    const WindowView* opened = nullptr;
    // A window that is new since the step and is not a menu, drop list or system dialog counts as
    // opened. If the active window is any opened window or one it owns, the rule holds; otherwise
    // the first opened window is named.
    for (const WindowView& window : view.windows) {
        if (step.before->Of(window.window) || IsMenuOrDropList(window) || IsSystemDialog(window))
            continue;
        if (view.active && OwnedBy(view.active, window.window))
            return;
        opened = opened ? opened : &window;
    }
    if (!opened)
        return;
    const WindowView* active = view.Of(view.active);
    // When no window of the program is active, the detail says so instead of naming one.
    found.push_back({kRuleOpenedWindowActive, WindowNamed(*opened) + " opens without the keyboard",
                     "after " + step.action->Line() + " the active window is " +
                         (active ? WindowNamed(*active) : std::string("none of the program's"))});
}

void CheckMessageBoxButtonsInLine(const ProgramView& view, std::vector<Finding>& found)
{
    const WindowView* front = view.Front();
    if (!front || front->kind != kDialogClass || IsSystemDialog(*front))
        return;
    const ControlView* first = nullptr;
    for (const ControlView& control : front->controls) {
        if (!IsPushButton(control))
            continue;
        if (!first) {
            first = &control;
        } else if (control.place.top != first->place.top) {
            found.push_back({kRuleMessageBoxButtonsInLine,
                             "the buttons of " + WindowNamed(*front) + " do not stand in one line",
                             Named(*first) + " at " + RectText(first->place) + ", " + Named(control) + " at " +
                                 RectText(control.place)});
            return;
        }
    }
}

void CheckChosenRadioShows(const ProgramView& view, std::vector<Finding>& found)
{
    const WindowView* front = view.Front();
    // Judged only when the front window is also the active one.
    if (!front || IsMenuOrDropList(*front) || IsSystemDialog(*front) || front->window != view.active)
        return;
    POINT pointer = {};
    // The pointer is read once, and a radio under it is skipped because the pointer lights it up.
    GetCursorPos(&pointer);
    // The radios of each parent whose dot shows, chosen and not, the pointer on none of them.
    struct Seen {
        const ControlView* chosen = nullptr;
        const ControlView* other = nullptr;
    };
    std::map<HWND, Seen> groups;
    for (const ControlView& control : front->controls) {
        if (!IsRadio(control) || !control.enabled || PtInRect(&control.place, pointer))
            continue;
        const RECT dot = RadioDotArea(control.place);
        // Both corners of the dot must pass ClickReaches for the radio's own window, or the radio
        // is left out of its group.
        if (!ClickReaches(view, control.window, POINT{dot.left, dot.top}) ||
            !ClickReaches(view, control.window, POINT{dot.right - 1, dot.bottom - 1}))
            continue;
        // Radios are grouped by parent. Within a group, later radios overwrite earlier ones, so
        // the last chosen and the last not chosen are the pair compared.
        Seen& group = groups[control.parent];
        (Chosen(control.window) ? group.chosen : group.other) = &control;
    }
    for (const auto& [parent, group] : groups) {
        if (!group.chosen || !group.other)
            continue;
        const COLORREF chosen = DarkestColour(RadioDotArea(group.chosen->place));
        const COLORREF other = DarkestColour(RadioDotArea(group.other->place));
        const double contrast = ContrastRatio(chosen, other);
        // A ratio below 1.3 counts as the dot not showing. Groups are visited in the map's handle
        // order, and the first group that fails is reported.
        if (contrast >= kLeastDotContrast)
            continue;
        char numbers[96];
        // The colours print as raw COLORREF values, with blue in the higher byte.
        std::snprintf(numbers, sizeof numbers, "darkest of the dot %06lX, of one not chosen %06lX: contrast %.2f",
                      static_cast<unsigned long>(chosen), static_cast<unsigned long>(other), contrast);
        found.push_back({kRuleChosenRadioShows,
                         "the chosen radio button of " + WindowNamed(*front) + " looks as one not chosen",
                         Named(*group.chosen) + " beside " + Named(*group.other) + ": " + numbers});
        return;
    }
}

namespace {

// The texts of the main window's boxes: what a menu entry may change without opening anything (the
// names collected in the side box).
std::string BoxTexts(const ProgramView& view, HWND main)
{
    std::string texts;
    if (const WindowView* window = view.Of(main))
        for (const ControlView& control : window->controls)
            if (control.kind == WC_EDITA || control.kind.rfind("RichEdit", 0) == 0)
                texts += control.text + "\n";
    return texts;
}

}  // namespace

void CheckMenuKeyChoice(const StepSeen& step, std::vector<Finding>& found)
{
    // Judged only when a key opened a menu, the step is Return and a menu showed before it.
    if (step.keyMenu.empty() || !step.action || !step.action->IsKey(kKeyEnter) ||
        !step.before->OfKindShown(kMenuClass))
        return;
    const ProgramView& after = *step.after;
    const std::string subject =
        "Return does nothing in the " + step.keyMenu + " opened by a key: it has no chosen item";
    if (after.OfKindShown(kMenuClass)) {
        found.push_back({kRuleMenuKeyChoice, subject, "the menu is still open after Return"});
        return;
    }
    // Any new window that is not a menu or drop list means the entry did something.
    for (const WindowView& window : after.windows)
        if (!step.before->Of(window.window) && !IsMenuOrDropList(window))
            return;  // the entry opened a window or a message box
    // Otherwise the entry must have changed the main page or a box's text; if neither changed,
    // Return only closed the menu.
    const bool changed = MainPage(after, step.main) != step.pageBefore ||
                         BoxTexts(after, step.main) != BoxTexts(*step.before, step.main);
    if (changed)
        return;
    found.push_back({kRuleMenuKeyChoice, subject, "after Return the menu is gone and nothing opened or changed"});
}

void CheckModalShown(const ProgramView& view, std::vector<Finding>& found)
{
    if (view.inMenu || view.OfKindShown(kMenuClass) || view.OfKindShown(kDropListClass))
        return;
    for (const WindowView& owner : view.windows) {
        // An owner is judged only while it is disabled and not minimised itself. Among the enabled
        // windows it owns, a single one that is not minimised is enough. An owner with no enabled
        // owned window is not a finding.
        if (owner.enabled || IsMenuOrDropList(owner) || IsIconic(owner.window))
            continue;
        const WindowView* minimised = nullptr;
        bool shown = false;
        for (const WindowView& modal : view.windows) {
            if (modal.owner != owner.window || !modal.enabled)
                continue;
            if (IsIconic(modal.window)) {
                minimised = minimised ? minimised : &modal;
                continue;
            }
            shown = true;
        }
        if (minimised && !shown) {
            found.push_back({kRuleModalWindowShown,
                             WindowNamed(*minimised) + " is minimised while it keeps " + WindowNamed(owner) +
                                 " disabled",
                             Describe(view)});
            return;
        }
    }
}

}  // namespace journey
