#pragma once
// What the explorer knows of this program beyond what any window says of itself: the main window,
// the items its navigation bar and side list draw, which page each navigation item shows, the windows
// shown in the main window's place, and the controls a walk must never press.
#include <string>
#include <vector>

namespace journey {

inline constexpr char kMainCaption[] = "宝宝取名";

struct NavEntry {
    const char* caption;
    int page;             // the page of the main tab control it shows; -1: it leaves the page as it is
    const char* opens;    // the window it opens, or null
    bool waitsForGenerator;  // does nothing while a generator keeps 生成 disabled
};
// The navigation bar's items in their order.
const std::vector<NavEntry>& NavEntries();
const NavEntry* FindNavEntry(const std::string& caption);
// The navigation item of a page of the main tab control, or null when no item shows that page.
const NavEntry* NavEntryOfPage(int page);

// The rows of the 趣味工具 side list, in their order.
const std::vector<std::string>& SideListRows();

// The windows that are shown in the main window's place: the main window is hidden while one is open.
const std::vector<std::string>& WindowsInPlaceOfMain();

// Whether a control must never be pressed by a walk: it changes the machine (its clock, a shutdown) or
// leaves the private display (a link opens the browser).
bool IsForbidden(const std::string& controlKind, const std::string& text);

// The captions 生成 shows: idle, running and paused.
bool IsGenerateButtonText(const std::string& text);

}  // namespace journey
