// Events reach the handlers bound to them, with the right sender, when the controls are driven the
// way the user drives them (messages to the native windows).
#include "runtime/forms/testing/forms_test_support.h"

#include <commctrl.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <string>

#include "runtime/forms/test_window.h"
#include "runtime/forms/test_window_units.h"
#include "runtime/testing/modal_window_watch.h"

namespace forms_test {
namespace {

using forms::EventKind;

constexpr forms::UnitName kNoSuchUnit{"不存在"};

POINT CentreOf(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Press(HWND window, UINT down, UINT up, POINT at, WPARAM keys)
{
    SendMessageA(window, down, keys, MAKELPARAM(at.x, at.y));
    SendMessageA(window, up, 0, MAKELPARAM(at.x, at.y));
}

class EventsTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form_ = forms::OpenModeless(EveryUnitWindow());
        ASSERT_NE(form_, nullptr);
        Recorded().clear();
    }
    forms::Unit& U(forms::UnitName name) { return form_->Get(name); }
    forms::Form* form_ = nullptr;
};

TEST_F(EventsTest, ClicksReachTheirHandlersWithTheSender)
{
    SendMessageA(U(kGenerateButton).Window(), BM_CLICK, 0, 0);
    SendMessageA(U(kBoyRadio).Window(), BM_CLICK, 0, 0);  // inside a group box
    U(kPageTabs).SetCurrentPage(1);
    SendMessageA(U(kSpringCheck).Window(), BM_CLICK, 0, 0);      // on a tab page
    const auto clicks = RecordedOf(EventKind::Click);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0].sender, kGenerateButton.Text());
    EXPECT_EQ(clicks[1].sender, kBoyRadio.Text());
    EXPECT_EQ(clicks[2].sender, kSpringCheck.Text());
    EXPECT_TRUE(U(kSpringCheck).Checked());
}

TEST_F(EventsTest, MouseDownCarriesPositionAndButton)
{
    SendMessageA(U(kNextPageLabel).Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    SendMessageA(U(kNextPageLabel).Window(), WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    SendMessageA(U(kLunarLabel).Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(7, 3));  // inside a picture box
    const auto downs = RecordedOf(EventKind::MouseDown);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].sender, kNextPageLabel.Text());
    EXPECT_EQ(downs[0].x, 5);
    EXPECT_EQ(downs[0].y, 6);
    EXPECT_EQ(downs[0].button, 1);
    EXPECT_EQ(downs[1].sender, kLunarLabel.Text());
    EXPECT_EQ(downs[1].button, 2);
    // A label with SS_NOTIFY also reports the click.
    const auto clicks = RecordedOf(EventKind::Click);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, kNextPageLabel.Text());
}

TEST_F(EventsTest, ChangesCarryTheNewText)
{
    U(kSurnameBox).SetText("李");
    const auto changes = RecordedOf(EventKind::Changed);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].sender, kSurnameBox.Text());
    EXPECT_EQ(changes[0].text, "李");

    // Stepping through a combo box with the keyboard, as a user does: the handler reads the newly
    // selected item, not the text the box showed before.
    forms::Unit& year = U(kYearCombo);
    SendMessageA(year.Window(), CB_SETCURSEL, 1, 0);
    year.SetText("1999");
    Recorded().clear();
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(year.Window(), &info));
    SendMessageA(info.hwndItem, WM_KEYDOWN, VK_DOWN, 0);
    auto selections = RecordedOf(EventKind::SelectionChanged);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].sender, kYearCombo.Text());
    EXPECT_EQ(selections[0].text, "2013");
    EXPECT_TRUE(RecordedOf(EventKind::Changed).empty()) << "showing the selection is no typed change";

    forms::Unit& lengths = U(kNameLengthCombo);
    SendMessageA(lengths.Window(), WM_KEYDOWN, VK_DOWN, 0);
    selections = RecordedOf(EventKind::SelectionChanged);
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[1].sender, kNameLengthCombo.Text());
    EXPECT_EQ(selections[1].text, "三字");

    // A slider moved by the keyboard reports its change; one moved by the program does not.
    forms::Unit& slider = U(kSlider);
    slider.SetPosition(20);
    SendMessageA(slider.Window(), WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageA(slider.Window(), WM_KEYUP, VK_RIGHT, 0);
    EXPECT_EQ(slider.Position(), 21);
    const auto slides = RecordedOf(EventKind::Changed);
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0].sender, kSlider.Text());
}

// An open list whose keys moved to another item goes back to the first one when a click elsewhere
// closes it: the handlers hear of both, so what they enabled follows what the box shows.
TEST_F(EventsTest, AListClosedByAClickElsewhereReportsTheItemItWentBackTo)
{
    forms::Unit& lengths = U(kNameLengthCombo);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(lengths.Window(), &info));
    SendMessageA(lengths.Window(), CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageA(lengths.Window(), WM_KEYDOWN, VK_DOWN, 0);
    auto selections = RecordedOf(EventKind::SelectionChanged);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].text, "三字");
    // The open list holds the mouse: a press far outside it is the click elsewhere.
    Press(info.hwndList, WM_LBUTTONDOWN, WM_LBUTTONUP, POINT{-400, -400}, MK_LBUTTON);
    EXPECT_FALSE(SendMessageA(lengths.Window(), CB_GETDROPPEDSTATE, 0, 0));
    selections = RecordedOf(EventKind::SelectionChanged);
    ASSERT_EQ(selections.size(), 2u) << "the list went back to " << lengths.Text() << " unheard";
    EXPECT_EQ(selections[1].text, lengths.Text());
    EXPECT_EQ(selections[1].text, "二字");

    // Closed by Enter, the list keeps the item its keys moved to, which was heard once.
    Recorded().clear();
    SendMessageA(lengths.Window(), CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageA(lengths.Window(), WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(lengths.Window(), WM_KEYDOWN, VK_RETURN, 0);
    selections = RecordedOf(EventKind::SelectionChanged);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].text, "三字");
    EXPECT_EQ(lengths.Text(), "三字");
}

TEST_F(EventsTest, ListViewRowsReportDoubleClickRightPressAndCurrentRow)
{
    forms::Unit& list = U(kNamesList);
    for (int i = 0; i < 3; ++i)
        list.AppendRow({std::to_string(i + 1), "张三丰" + std::to_string(i), "95"});
    forms::ProcessPendingMessages();
    RECT row1 = {};
    row1.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessageA(list.Window(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row1)));
    const POINT at1 = CentreOf(row1);
    Press(list.Window(), WM_LBUTTONDOWN, WM_LBUTTONUP, at1, MK_LBUTTON);
    SendMessageA(list.Window(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at1.x, at1.y));
    SendMessageA(list.Window(), WM_LBUTTONUP, 0, MAKELPARAM(at1.x, at1.y));
    const auto doubles = RecordedOf(EventKind::DoubleClick);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].sender, kNamesList.Text());
    EXPECT_EQ(doubles[0].item, 1);
    EXPECT_EQ(list.SelectedCell(1), "张三丰1");

    RECT row2 = {};
    row2.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessageA(list.Window(), LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row2)));
    PressAndReleaseAt(list.Window(), WM_RBUTTONDOWN, CentreOf(row2));
    auto rights = RecordedOf(EventKind::RightPress);
    ASSERT_EQ(rights.size(), 1u);
    EXPECT_EQ(rights[0].item, 2);
    // The press's point is where the press was, wherever the pointer lies when the list tells of it (on a
    // busy machine it has moved on): a menu pops up beside the row pressed.
    POINT elsewhere = CentreOf(row1);
    ClientToScreen(list.Window(), &elsewhere);
    SetCursorPos(elsewhere.x, elsewhere.y);
    const POINT pressed = {row2.left + 4, CentreOf(row2).y};
    PostMessageA(list.Window(), WM_RBUTTONUP, 0, MAKELPARAM(pressed.x, pressed.y));
    SendMessageA(list.Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pressed.x, pressed.y));
    forms::ProcessPendingMessages();
    rights = RecordedOf(EventKind::RightPress);
    ASSERT_EQ(rights.size(), 2u);
    EXPECT_EQ(rights[1].item, 2);
    EXPECT_EQ(std::make_pair(rights[1].x, rights[1].y), std::make_pair(int{pressed.x}, int{pressed.y}));
    // The press made the row under the mouse the selected one, so a menu handler reads it.
    EXPECT_EQ(list.SelectedRow(), 2);

    const auto current = RecordedOf(EventKind::ItemChanged);
    ASSERT_GE(current.size(), 2u);
    EXPECT_EQ(current.front().item, 1);
    EXPECT_EQ(current.back().item, 2);
}

TEST_F(EventsTest, PageChangesComeFromTheUserAndFromTheProgram)
{
    forms::Unit& tab = U(kPageTabs);
    RECT header = {};
    ASSERT_TRUE(SendMessageA(tab.Window(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&header)));
    Press(tab.Window(), WM_LBUTTONDOWN, WM_LBUTTONUP, CentreOf(header), MK_LBUTTON);
    EXPECT_EQ(tab.CurrentPage(), 1);
    EXPECT_TRUE(IsWindowVisible(U(kSpringCheck).Window()));
    EXPECT_FALSE(IsWindowVisible(U(kNamesList).Window()));
    ASSERT_TRUE(tab.SetCurrentPage(2));
    ASSERT_TRUE(tab.SetCurrentPage(2));  // no change, no event
    const auto pages = RecordedOf(EventKind::PageChanged);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].sender, kPageTabs.Text());
    EXPECT_TRUE(IsWindowVisible(U(kMonthCalendar).Window()));
}

TEST_F(EventsTest, TimersTickUntilStopped)
{
    forms::Unit& timer = U(kClock);
    ASSERT_TRUE(timer.SetInterval(10));
    ASSERT_TRUE(PumpUntil([] { return RecordedOf(EventKind::TimerTick).size() >= 3; }));
    EXPECT_EQ(RecordedOf(EventKind::TimerTick)[0].sender, kClock.Text());
    ASSERT_TRUE(timer.SetInterval(0));
    forms::ProcessPendingMessages();
    const size_t ticks = RecordedOf(EventKind::TimerTick).size();
    Sleep(60);
    forms::ProcessPendingMessages();
    EXPECT_EQ(RecordedOf(EventKind::TimerTick).size(), ticks);
}

TEST_F(EventsTest, ClonesShareTheTemplatesHandlersAndCanBeDestroyed)
{
    forms::Unit& original = U(kSpringCheck);
    original.SetTag("假");
    forms::Unit* copy = form_->CloneUnit(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Id(), original.Id());
    EXPECT_EQ(copy->Name(), std::string(kSpringCheck.Text()) + "#" + std::to_string(copy->Id()));
    EXPECT_EQ(form_->Find(copy->Id()), copy);
    EXPECT_EQ(GetParent(copy->Window()), GetParent(original.Window()));
    EXPECT_EQ(copy->Tag(), "假");
    EXPECT_EQ(copy->Text(), "春");
    copy->SetText("秋");
    copy->Move(60, 40, 40, 20);
    U(kPageTabs).SetCurrentPage(1);
    SendMessageA(copy->Window(), BM_CLICK, 0, 0);
    const auto clicks = RecordedOf(EventKind::Click);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, copy->Name());
    EXPECT_EQ(clicks[0].text, "秋");

    const int id = copy->Id();
    HWND window = copy->Window();
    ASSERT_TRUE(form_->DestroyUnit(*copy));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(form_->Find(id), nullptr);
    EXPECT_EQ(std::count_if(form_->Units().begin(), form_->Units().end(),
                            [&](const auto& unit) { return unit->Id() == id; }),
              0);
    // The inert unit that a name the window does not have gives is no unit of the window.
    forms::Unit* missing = nullptr;
    EXPECT_NONFATAL_FAILURE(missing = &U(kNoSuchUnit), "has no unit");
    EXPECT_FALSE(form_->DestroyUnit(*missing));
}

TEST_F(EventsTest, OwnControlsAndMenusReportClicks)
{
    forms::Unit& link = U(kHomeLink);
    Press(link.Window(), WM_LBUTTONDOWN, WM_LBUTTONUP, {3, 3}, MK_LBUTTON);
    ASSERT_EQ(Log().openedUrls.size(), 1u);
    EXPECT_EQ(Log().openedUrls[0], "http://example.invalid/");
    forms::Unit& html = U(kHtmlViewer);
    Press(html.Window(), WM_LBUTTONDOWN, WM_LBUTTONUP, {3, 3}, MK_LBUTTON);
    ASSERT_EQ(Log().openedUrls.size(), 2u);
    EXPECT_EQ(Log().openedUrls[1], "http://example.invalid/page");
    Press(U(kDrawingPanel).Window(), WM_LBUTTONDOWN, WM_LBUTTONUP, {20, 20}, MK_LBUTTON);

    forms::Unit& checks = U(kTermChecks);
    RECT item0 = {};
    SendMessageA(checks.Window(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item0));
    Press(checks.Window(), WM_LBUTTONDOWN, WM_LBUTTONUP, {item0.left + 3, (item0.top + item0.bottom) / 2}, MK_LBUTTON);
    EXPECT_TRUE(checks.ItemChecked(0));
    const auto toggles = RecordedOf(EventKind::ItemChanged);
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_EQ(toggles[0].item, 0);

    SendMessageA(form_->Window(), WM_COMMAND, MAKEWPARAM(U(kScoreItem).CommandId(), 0), 0);
    const auto clicks = RecordedOf(EventKind::Click);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0].sender, kHomeLink.Text());
    EXPECT_EQ(clicks[1].sender, kDrawingPanel.Text());
    EXPECT_EQ(clicks[2].sender, kScoreItem.Text());
}

TEST_F(EventsTest, PopupMenuChoiceReachesTheItemsHandler)
{
    // The menu's own loop reads the queued keys: down to the first item, then Enter. The menu is
    // ours and answered, though under a crowded machine it can stay up past the watch's look.
    modal_watch::Expected menuExpected;
    PostMessageA(form_->Window(), WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(form_->Window(), WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(form_->PopupMenu(U(kRowMenu), 100, 100));
    forms::ProcessPendingMessages();
    const auto clicks = RecordedOf(EventKind::Click);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, kScoreItem.Text());
    EXPECT_FALSE(form_->PopupMenu(U(kScoreItem)));
}

TEST_F(EventsTest, ResizingRaisesResized)
{
    MoveWindow(form_->Window(), 40, 40, 800, 600, TRUE);
    ASSERT_FALSE(RecordedOf(EventKind::Resized).empty());
    EXPECT_EQ(form_->Self().Width(), 800);
}

// A window opened with what it shows reads it from its created event on, whatever other windows were
// opened with; one opened with nothing, or with another type, reads none.
struct ShownName {
    std::string name;
};
std::string g_seenAtCreation;

forms::FormDef SubjectWindow()
{
    forms::FormDef d;
    d.id = 77;
    d.name = "SubjectWindow";
    d.caption = "SubjectWindow";
    d.rect = {60, 60, 200, 120};
    d.bindings = {{0, EventKind::Created, [](forms::Event& event) {
                       const ShownName* shown = event.form.Subject<ShownName>();
                       g_seenAtCreation = shown ? shown->name : "(none)";
                   }}};
    return d;
}

TEST_F(FormsTest, AWindowShowsWhatItWasOpenedWith)
{
    const forms::FormDef def = SubjectWindow();
    forms::Form* first = forms::OpenModeless(def, nullptr, ShownName{"张三丰"});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ("张三丰", g_seenAtCreation);
    forms::Form* second = forms::OpenModeless(def, nullptr, ShownName{"欧阳词"});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ("欧阳词", g_seenAtCreation);
    ASSERT_NE(first->Subject<ShownName>(), nullptr);
    EXPECT_EQ("张三丰", first->Subject<ShownName>()->name);
    EXPECT_EQ(nullptr, first->Subject<std::string>());
    // Each window's record is its own: one changed leaves the other's as it was.
    first->Subject<ShownName>()->name = "张三";
    EXPECT_EQ("张三", first->Subject<ShownName>()->name);
    EXPECT_EQ("欧阳词", second->Subject<ShownName>()->name);
    forms::Form* bare = forms::OpenModeless(def);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ("(none)", g_seenAtCreation);
    for (forms::Form* form : {first, second, bare})
        form->Destroy();
}

}  // namespace
}  // namespace forms_test
