// The program on a system without 宋体 (run alone, in a Wine prefix without its font replacements:
// bn_journeys --without-songti under tools/wine/without-songti.sh): the start-up message box's caption,
// the window's caption, every navigation label and the birth drop-down lists' faces show their text.
#include <map>
#include <string>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/screen_ink.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// Pixels of a short text in 12-pixel Chinese characters, well above what the edge of a picture could
// give.
constexpr int kInkOfAText = 12;

// Pixels of the screen area that stand out from the area's commonest colour as text does (a contrast
// of 3 or more).
int InkIn(const RECT& area)
{
    const std::vector<COLORREF> pixels = ScreenPixels(area);
    std::map<COLORREF, int> counts;
    for (COLORREF c : pixels)
        ++counts[c];
    COLORREF background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    int ink = 0;
    for (COLORREF c : pixels)
        ink += ContrastRatio(c, background) >= 3.0;
    return ink;
}

// The text of an area shows: false with a reason naming it.
bool TextShows(const RECT& area, const std::string& what, std::string& reason)
{
    const int ink = InkIn(area);
    if (ink >= kInkOfAText)
        return true;
    reason = what + " shows no text (" + std::to_string(ink) + " pixels of ink)";
    return false;
}

Step MessageBoxCaptionShows(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box) {
            reason = "no message box";
            return false;
        }
        WaitForPaints({box}, 1000);
        Sleep(600);  // the box fades in
        RECT r;
        GetWindowRect(box, &r);
        // The caption's text from x 25, past the icon, clear of the close button.
        return TextShows(RECT{r.left + 25, r.top + 4, r.left + 90, r.top + 24}, "the message box's caption", reason);
    }).LeavesBox();
}

Step WindowCaptionShows(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        if (!window) {
            reason = "no main window";
            return false;
        }
        WaitForPaints({window}, 1000);
        RECT r;
        GetWindowRect(window, &r);
        return TextShows(RECT{r.left + 29, r.top + 4, r.left + 110, r.top + 22}, "the window's caption", reason);
    }, {kMain});
}

Step NavigationLabelsShow(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        if (!window) {
            reason = "no main window";
            return false;
        }
        WaitForPaints({window}, 1000);
        for (const char* label : {"宝宝取名", "姓名评测", "自选列表", "组合模式", "诗词模式", "取英文名", "取小名",
                                  "生辰八字"}) {
            RECT item;
            if (!FindDrawnItem(window, label, item)) {
                reason = std::string("no navigation item ") + label;
                return false;
            }
            // The caption runs below the item's picture, in the lowest fifth of the item.
            const int top = item.bottom - (item.bottom - item.top) / 4;
            if (!TextShows(RECT{item.left + 4, top, item.right - 4, item.bottom - 1},
                           std::string("the navigation label ") + label, reason))
                return false;
        }
        return true;
    }, {kMain});
}

Step BirthListFacesShow(const std::string& name)
{
    const ControlPick listsWithText = [](HWND unit) {
        return WindowClass(unit) == "ComboBox" && (GetWindowLongPtrA(unit, GWL_STYLE) & 3) == CBS_DROPDOWNLIST &&
               !WindowText(unit).empty();
    };
    return EachShownControl(kMain, listsWithText, "drop-down lists with a text", [](HWND unit, std::string& reason) {
        RECT r;
        GetWindowRect(unit, &r);
        // The face's text from x 2, left of the drop-down button.
        return TextShows(RECT{r.left + 2, r.top + 2, r.right - 18, r.bottom - 2},
                         "the drop-down list showing \"" + WindowText(unit) + "\"", reason);
    }, name, 5);
}

}  // namespace

std::vector<Journey> WithoutSongtiJourneys()
{
    std::vector<Journey> journeys;
    journeys.push_back({"without-songti",
                        {
                            LayOut({{"data\\data.dll", ZeroedDatabase()}}),
                            Launch().LeavesBox(),
                            MessageBoxCaptionShows("message-box-caption"),
                            AnswerBox("名字数据库无法打开", "database-notice"),
                            WindowCaptionShows("window-caption"),
                            NavigationLabelsShow("navigation-labels"),
                            BirthListFacesShow("birth-list-faces"),
                        }});
    return journeys;
}

const JourneyFile kWithoutSongtiFile("without-songti", WithoutSongtiJourneys, JourneyFile::Run::WithoutSongti);

}  // namespace journey
