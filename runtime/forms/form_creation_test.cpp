// A window made from a definition: every unit kind with its real class under its container, the
// windowless units, the created event and the unit properties handlers rely on.
#include "runtime/forms/testing/forms_test_support.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <type_traits>
#include <utility>

#include "runtime/datetime.h"
#include "runtime/forms/test_window.h"
#include "runtime/forms/test_window_units.h"
#include "runtime/forms/window_text.h"
#include "runtime/testing/hostile_pictures.h"

namespace forms_test {
namespace {

using forms::UnitKind;

// Code names a unit only through a declared UnitName: a name as bare text, which a typo would leave
// undetected until the control stays dead, does not compile.
template <typename Name, typename = void>
struct GetCompilesWith : std::false_type {};
template <typename Name>
struct GetCompilesWith<Name, std::void_t<decltype(std::declval<const forms::Form&>().Get(std::declval<Name>()))>>
    : std::true_type {};
template <typename Name, typename = void>
struct FindCompilesWith : std::false_type {};
template <typename Name>
struct FindCompilesWith<Name, std::void_t<decltype(std::declval<const forms::Form&>().Find(std::declval<Name>()))>>
    : std::true_type {};
static_assert(GetCompilesWith<forms::UnitName>::value && FindCompilesWith<forms::UnitName>::value);
static_assert(!GetCompilesWith<const char (&)[11]>::value && !FindCompilesWith<const char (&)[11]>::value,
              "a literal name must not compile");
static_assert(!GetCompilesWith<const char*>::value && !FindCompilesWith<const char*>::value);
static_assert(!GetCompilesWith<std::string>::value && !FindCompilesWith<std::string>::value);
static_assert(!std::is_convertible_v<const char*, forms::UnitName>, "no name is made from text unawares");

TEST_F(FormsTest, EveryUnitGetsItsRealClassUnderItsContainer)
{
    Recorded().clear();
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ClassOf(form->Window()), "BnForm");

    struct Expected {
        forms::UnitName name;
        const char* className;
        const forms::UnitName* container;  // nullptr: the window itself
    };
    const Expected expected[] = {
        {kInfoGroup, "Button", nullptr},
        {kSurnameBox, "Edit", &kInfoGroup},
        {kRichBox, "RichEdit20A", nullptr},
        {kNextPageLabel, "Static", nullptr},
        {kLunarLabel, "Static", &kPictureBox},
        {kPictureBox, "Static", nullptr},
        {kDrawingPanel, "BnDrawPanel", nullptr},
        {kGenerateButton, "Button", nullptr},
        {kPictureButton, "Button", nullptr},
        {kSpringCheck, "Button", &kPageTabs},
        {kBoyRadio, "Button", &kInfoGroup},
        {kYearCombo, "ComboBox", &kInfoGroup},
        {kNameLengthCombo, "ComboBox", &kInfoGroup},
        {kElementList, "ListBox", nullptr},
        {kTermChecks, "ListBox", nullptr},
        {kProgressBar, "msctls_progress32", nullptr},
        {kSlider, "msctls_trackbar32", nullptr},
        {kPageTabs, "SysTabControl32", nullptr},
        {kDatePicker, "SysDateTimePick32", &kPageTabs},
        {kMonthCalendar, "SysMonthCal32", &kPageTabs},
        {kColourPicker, "BnColourPicker", nullptr},
        {kHomeLink, "BnHyperlink", nullptr},
        {kHtmlViewer, "BnHyperlink", nullptr},
        {kNamesList, "SysListView32", &kPageTabs},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name.Text());
        forms::Unit* unit = form->Find(e.name);
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(unit->Window(), nullptr);
        EXPECT_EQ(ClassOf(unit->Window()), e.className);
        HWND container = e.container ? form->Get(*e.container).Window() : form->Window();
        EXPECT_EQ(GetParent(unit->Window()), container);
    }
    // Labels and picture boxes hear the mouse only with SS_NOTIFY.
    for (forms::UnitName name : {kNextPageLabel, kLunarLabel, kPictureBox})
        EXPECT_TRUE(GetWindowLongPtrA(form->Get(name).Window(), GWL_STYLE) & SS_NOTIFY) << name.Text();
    // Control ids stay below the skin's menu commands.
    for (const auto& unit : form->Units()) {
        if (unit->Window()) {
            EXPECT_LT(GetDlgCtrlID(unit->Window()), 1000) << unit->Name();
        }
    }

    for (forms::UnitName name : {kClock, kSaveDialog, kRowMenu, kScoreItem, kConnection, kRecords}) {
        forms::Unit* unit = form->Find(name);
        ASSERT_NE(unit, nullptr) << name.Text();
        EXPECT_EQ(unit->Window(), nullptr) << name.Text();
        EXPECT_TRUE(unit->IsAlive()) << name.Text();
    }
    EXPECT_GT(form->Get(kScoreItem).CommandId(), 0);
    EXPECT_LT(form->Get(kCopyItem).CommandId(), 1000);
    EXPECT_NE(form->Get(kScoreItem).CommandId(), form->Get(kCopyItem).CommandId());
    EXPECT_NE(form->Get(kConnection).Connection(), nullptr);
    EXPECT_NE(form->Get(kRecords).RecordSet(), nullptr);

    // The created event came once, after every unit existed, and the window was shown after it.
    ASSERT_EQ(RecordedOf(forms::EventKind::Created).size(), 1u);
    EXPECT_EQ(g_unitsAtCreation, EveryUnitWindow().units.size());
    EXPECT_TRUE(IsWindowVisible(form->Window()));
}

TEST_F(FormsTest, TabPagesShowOnlyTheUnitsOfTheCurrentPage)
{
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);
    forms::Unit& tab = form->Get(kPageTabs);
    EXPECT_EQ(tab.CurrentPage(), 0);
    EXPECT_EQ(tab.PageCount(), 3);
    EXPECT_TRUE(IsWindowVisible(form->Get(kNamesList).Window()));
    EXPECT_FALSE(IsWindowVisible(form->Get(kSpringCheck).Window()));
    ASSERT_TRUE(tab.SetCurrentPage(1));
    EXPECT_FALSE(IsWindowVisible(form->Get(kNamesList).Window()));
    EXPECT_TRUE(IsWindowVisible(form->Get(kSpringCheck).Window()));
    // The unit's own visibility is kept apart from its page's.
    EXPECT_TRUE(form->Get(kNamesList).Visible());
    form->Get(kSpringCheck).SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(form->Get(kSpringCheck).Window()));
    ASSERT_TRUE(tab.SetCurrentPage(0));
    ASSERT_TRUE(tab.SetCurrentPage(1));
    EXPECT_FALSE(IsWindowVisible(form->Get(kSpringCheck).Window()));
    EXPECT_FALSE(tab.SetCurrentPage(3));
}

TEST_F(FormsTest, UnitPropertiesReadBackWhatWasWritten)
{
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);

    forms::Unit& edit = form->Get(kSurnameBox);
    EXPECT_EQ(edit.Text(), "张");
    ASSERT_TRUE(edit.SetText("欧阳"));
    EXPECT_EQ(edit.Text(), "欧阳");
    ASSERT_TRUE(edit.AppendText("修"));
    EXPECT_EQ(edit.Text(), "欧阳修");
    ASSERT_TRUE(edit.AppendText("\r\n杜甫\r\n"));
    EXPECT_EQ(edit.Text(), "欧阳修\r\n杜甫\r\n") << "a one-line box keeps appended line breaks";
    ASSERT_TRUE(edit.Move(12, 26, 150, 24));
    EXPECT_EQ(edit.Left(), 12);
    EXPECT_EQ(edit.Top(), 26);
    EXPECT_EQ(edit.Width(), 150);
    EXPECT_EQ(edit.Height(), 24);
    ASSERT_TRUE(edit.SetEnabled(false));
    EXPECT_FALSE(edit.Enabled());

    // The combo box's rectangle is its edit field's, whatever the drop-down list measures.
    forms::Unit& combo = form->Get(kYearCombo);
    ASSERT_TRUE(combo.SetHeight(combo.Height()));
    const int comboHeight = combo.Height();
    EXPECT_LT(comboHeight, 40);
    ASSERT_TRUE(combo.Move(10, 60, 120, comboHeight));
    EXPECT_EQ(combo.Height(), comboHeight);
    EXPECT_EQ(combo.ItemCount(), 3);
    EXPECT_EQ(combo.ItemText(2), "2013");
    EXPECT_EQ(combo.Text(), "2012");
    ASSERT_TRUE(combo.SetText("1999"));
    EXPECT_EQ(combo.Text(), "1999");
    forms::Unit& lengths = form->Get(kNameLengthCombo);
    EXPECT_EQ(lengths.Text(), "二字");
    ASSERT_TRUE(lengths.SetCurrentIndex(1));
    EXPECT_EQ(lengths.Text(), "三字");
    EXPECT_FALSE(lengths.SetText("四字"));

    forms::Unit& list = form->Get(kElementList);
    ASSERT_TRUE(list.ClearItems());
    EXPECT_EQ(list.AddItem("--------"), 0);
    EXPECT_EQ(list.AddItem("【木】2"), 1);
    ASSERT_TRUE(list.SetCurrentIndex(1));
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_EQ(list.ItemText(1), "【木】2");
    EXPECT_EQ(list.ItemText(5), "");

    forms::Unit& checks = form->Get(kTermChecks);
    EXPECT_FALSE(checks.ItemChecked(1));
    ASSERT_TRUE(checks.SetItemChecked(1, true));
    EXPECT_TRUE(checks.ItemChecked(1));
    EXPECT_FALSE(checks.ItemChecked(0));

    forms::Unit& check = form->Get(kSpringCheck);
    ASSERT_TRUE(check.SetChecked(true));
    EXPECT_TRUE(check.Checked());
    ASSERT_TRUE(check.SetTag("真"));
    EXPECT_EQ(check.Tag(), "真");
    // A text colour is published for the skin in "Kj_Ztys".
    ASSERT_TRUE(check.SetTextColour(0x0000FF));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetPropA(check.Window(), "Kj_Ztys")), 0x0000FF);
    ASSERT_TRUE(form->Get(kNextPageLabel).SetTextColour(0x808000));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetPropA(form->Get(kNextPageLabel).Window(), "Kj_Ztys")), 0x808000);

    forms::Unit& progress = form->Get(kProgressBar);
    EXPECT_EQ(progress.Maximum(), 60);
    ASSERT_TRUE(progress.SetRange(0, 3600));
    ASSERT_TRUE(progress.SetPosition(42));
    EXPECT_EQ(progress.Position(), 42);
    EXPECT_EQ(progress.Maximum(), 3600);
    EXPECT_EQ(form->Get(kSlider).Position(), 10);

    double date = 0;
    ASSERT_TRUE(MakeDateTime(2012, 5, 12, 0, 0, 0, date));
    for (forms::UnitName name : {kDatePicker, kMonthCalendar}) {
        SCOPED_TRACE(name.Text());
        forms::Unit& picker = form->Get(name);
        ASSERT_TRUE(picker.SetDate(date));
        const DateTimeParts parts = SplitDateTime(picker.Date());
        EXPECT_EQ(parts.year, 2012);
        EXPECT_EQ(parts.month, 5);
        EXPECT_EQ(parts.day, 12);
    }

    EXPECT_EQ(form->Get(kColourPicker).Colour(), 0x0000FFu);
    ASSERT_TRUE(form->Get(kColourPicker).SetColour(0x123456));
    EXPECT_EQ(form->Get(kColourPicker).Colour(), 0x123456u);
    EXPECT_EQ(form->Get(kHtmlViewer).Text(), "http://example.invalid/page");

    // The window's own unit has the window: its text is the caption the window shows, whoever set it.
    forms::Unit& self = form->Self();
    EXPECT_TRUE(self.IsAlive());
    EXPECT_EQ(self.Text(), "全部单元");
    EXPECT_EQ(self.Width(), 760);
    EXPECT_EQ(self.Height(), 560);
    ASSERT_TRUE(self.SetText("名字评分"));
    EXPECT_EQ(GetWindowTextAsText(form->Window()), "名字评分");
    ASSERT_TRUE(SetWindowTextA(form->Window(), "姓名评测"));
    EXPECT_EQ(self.Text(), "姓名评测");
}

// A name the window does not have: Find gives nothing, Get the inert unit, and Get tells the missing-unit
// report, which fails the running test in every test program with the forms' test support.
TEST_F(FormsTest, MissingUnitsAreInertAndToldWrongKindsFailQuietly)
{
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);
    constexpr forms::UnitName kNoSuchUnit{"不存在"};
    EXPECT_EQ(form->Find(kNoSuchUnit), nullptr);
    forms::Unit* inert = nullptr;
    EXPECT_NONFATAL_FAILURE(inert = &form->Get(kNoSuchUnit), "EveryUnitWindow has no unit 不存在");
    ASSERT_NE(inert, nullptr);
    forms::Unit& missing = *inert;
    EXPECT_FALSE(missing.IsAlive());
    EXPECT_FALSE(missing.SetText("x"));
    EXPECT_EQ(missing.Text(), "");
    EXPECT_FALSE(missing.SetTag("x"));
    EXPECT_EQ(missing.Tag(), "");
    EXPECT_EQ(missing.AppendRow({"a"}), -1);
    // Properties of other kinds.
    EXPECT_EQ(form->Get(kGenerateButton).AppendRow({"a"}), -1);
    EXPECT_FALSE(form->Get(kGenerateButton).SetCurrentPage(1));
    EXPECT_EQ(form->Get(kNextPageLabel).ItemCount(), 0);
    EXPECT_FALSE(form->Get(kSurnameBox).SetDate(1.0));
}

TEST_F(FormsTest, PicturesComeFromBytesAndUndecodableBytesFail)
{
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);
    // A 2 x 1 BMP: one blue and one red pixel.
    const unsigned char bmp[] = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
        255, 0, 0, 0, 0, 255, 0, 0,                      // pixels, rows padded to 4 bytes
    };
    const std::string bytes(reinterpret_cast<const char*>(bmp), sizeof bmp);
    forms::Unit& picture = form->Get(kPictureBox);
    ASSERT_TRUE(picture.SetPicture(bytes));
    EXPECT_EQ(picture.Picture(), bytes);
    EXPECT_NE(SendMessageA(picture.Window(), STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_FALSE(picture.SetPicture("not a picture"));
    EXPECT_EQ(picture.Picture(), "");
    EXPECT_TRUE(picture.SetPicture(""));
    EXPECT_EQ(SendMessageA(picture.Window(), STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

// A 24-bit BMP of the sides: the left half red, the right half blue.
std::string RedBlueBmp(int width, int height)
{
    const auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
                           static_cast<char>(v >> 24)};
    };
    const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    const uint32_t pixels = row * static_cast<uint32_t>(height);
    std::string bmp = "BM" + le32(54 + pixels) + le32(0) + le32(54);
    bmp += le32(40) + le32(static_cast<uint32_t>(width)) + le32(static_cast<uint32_t>(height)) + std::string("\x01\x00\x18\x00", 4) +
           le32(0) + le32(pixels) + le32(0) + le32(0) + le32(0) + le32(0);
    std::string line(row, '\0');
    for (int x = 0; x < width; ++x)
        line.replace(static_cast<size_t>(x) * 3, 3, x < width / 2 ? std::string("\x00\x00\xFF", 3) : std::string("\xFF\x00\x00", 3));
    for (int y = 0; y < height; ++y)
        bmp += line;
    return bmp;
}

// The picture box's bitmap: its sides and the colours at a quarter and three quarters across.
struct Shown {
    LONG width = 0, height = 0;
    COLORREF left = 0, right = 0;
};
Shown ShownBitmap(forms::Unit& unit)
{
    Shown shown;
    const auto bitmap = reinterpret_cast<HBITMAP>(SendMessageA(unit.Window(), STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return shown;
    shown.width = info.bmWidth;
    shown.height = info.bmHeight;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    shown.left = GetPixel(dc, info.bmWidth / 4, info.bmHeight / 2);
    shown.right = GetPixel(dc, info.bmWidth * 3 / 4, info.bmHeight / 2);
    SelectObject(dc, old);
    DeleteDC(dc);
    return shown;
}

// A picture box keeps a picture no larger than it shows it (stretched over its client area): at once for
// a picture of a few pixels, on the picture thread for a photo, whose place stays empty meanwhile. Only
// the last picture given shows, and a box grown past that size takes the picture again at its new size.
TEST_F(FormsTest, APictureBoxKeepsItsPictureAtTheSizeItShowsIt)
{
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);
    forms::Unit& box = form->Get(kPictureBox);
    RECT client = {};
    GetClientRect(box.Window(), &client);
    ASSERT_EQ(client.right, 160);
    ASSERT_EQ(client.bottom, 80);
    const auto taken = [&] { return SendMessageA(box.Window(), STM_GETIMAGE, IMAGE_BITMAP, 0) != 0; };

    const std::string small = RedBlueBmp(40, 20), medium = RedBlueBmp(640, 480), large = RedBlueBmp(2400, 1600);
    const struct {
        const char* what;
        const std::string& bytes;
        bool atOnce;
        LONG width, height;
    } cases[] = {
        {"smaller than the box: its own size", small, true, 40, 20},
        {"larger, of few pixels: the box's size at once", medium, true, 160, 80},
        {"a photo: the box's size, later", large, false, 160, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(box.SetPicture(c.bytes));
        EXPECT_EQ(box.Picture(), c.bytes);
        EXPECT_EQ(taken(), c.atOnce);
        ASSERT_TRUE(PumpUntil(taken, 20000));
        const Shown shown = ShownBitmap(box);
        EXPECT_EQ(shown.width, c.width);
        EXPECT_EQ(shown.height, c.height);
        EXPECT_EQ(shown.left, RGB(255, 0, 0));
        EXPECT_EQ(shown.right, RGB(0, 0, 255));
    }

    // Photos given one after another: only the last shows. One taken back shows nothing.
    ASSERT_TRUE(box.SetPicture(RedBlueBmp(2000, 1000)));
    ASSERT_TRUE(box.SetPicture(large));
    ASSERT_TRUE(PumpUntil(taken, 20000));
    for (int i = 0; i < 20; ++i) {
        forms::ProcessPendingMessages();
        Sleep(10);
    }
    EXPECT_EQ(ShownBitmap(box).width, 160);
    EXPECT_EQ(box.Picture(), large);
    ASSERT_TRUE(box.SetPicture(RedBlueBmp(2000, 1000)));
    ASSERT_TRUE(box.SetPicture(""));
    for (int i = 0; i < 100; ++i) {
        forms::ProcessPendingMessages();
        Sleep(10);
    }
    EXPECT_FALSE(taken());
    EXPECT_EQ(box.Picture(), "");

    // Grown, the box takes its picture again at the new size.
    ASSERT_TRUE(box.SetPicture(medium));
    box.Move(box.Left(), box.Top(), 320, 200);
    ASSERT_TRUE(PumpUntil([&] { return ShownBitmap(box).width == 320; }, 20000));
    EXPECT_EQ(ShownBitmap(box).height, 200);
}

// What a picture costs to decode is its pixels once for each scan: a JPEG of few pixels in many scans
// is decoded on the picture thread, the box empty meanwhile, and one of more scans than the check takes
// is no picture at all.
TEST_F(FormsTest, APictureOfManyScansIsDecodedOffTheWindowsThreadOrRefused)
{
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);
    forms::Unit& box = form->Get(kPictureBox);
    const auto taken = [&] { return SendMessageA(box.Window(), STM_GETIMAGE, IMAGE_BITMAP, 0) != 0; };

    const std::string scans = ManyScanJpeg(320, 320, 40);  // 100 K pixels, 41 scans
    ASSERT_TRUE(box.SetPicture(scans));
    EXPECT_FALSE(taken()) << "decoded at once, on the window's thread";
    ASSERT_TRUE(PumpUntil(taken, 20000));
    const Shown shown = ShownBitmap(box);
    EXPECT_EQ(shown.width, 160);
    EXPECT_EQ(shown.left, RGB(128, 128, 128)) << "the picture is an even grey";

    EXPECT_FALSE(box.SetPicture(ManyScanJpeg(16, 16, 1000)));
    EXPECT_FALSE(taken());
    EXPECT_TRUE(box.Picture().empty());
}

TEST_F(FormsTest, DrawingPanelKeepsItsPictureAcrossResizes)
{
    forms::Form* form = forms::OpenModeless(EveryUnitWindow());
    ASSERT_NE(form, nullptr);
    forms::Unit& panel = form->Get(kDrawingPanel);
    ASSERT_TRUE(panel.Clear());
    ASSERT_TRUE(panel.SetPen(RGB(255, 0, 0), 3));
    ASSERT_TRUE(panel.DrawLine(0, 50, 99, 50));
    ASSERT_TRUE(panel.SetPen(0xC0C0C0, 1));
    ASSERT_TRUE(panel.SetFillColour(0x606060));
    ASSERT_TRUE(panel.DrawEllipse(20, 20, 30, 30));
    HDC dc = panel.PanelDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetPixel(dc, 10, 50), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 25, 25), RGB(0x60, 0x60, 0x60));
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(255, 255, 255));
    ASSERT_TRUE(panel.SetWidth(160));
    dc = panel.PanelDC();
    EXPECT_EQ(GetPixel(dc, 10, 50), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 150, 50), RGB(255, 255, 255));
    EXPECT_FALSE(form->Get(kNextPageLabel).DrawLine(0, 0, 1, 1));
}

// The window's own unit comes from the definition itself: a table that lists a unit of the window's
// kind, which would have no window, is refused.
TEST_F(FormsTest, ATableUnitOfTheWindowsOwnKindIsRefused)
{
    const int open = forms::OpenFormCount();
    forms::FormDef def;
    def.name = "双重窗口";
    def.caption = "双重";
    def.rect = {60, 50, 320, 200};
    def.units = {forms::Define(UnitKind::Button, 1, "按钮1", {10, 10, 80, 24}, "确定"),
                 forms::Define(UnitKind::Window, 2, "窗口2", {0, 0, 320, 200}, "又一个窗口")};
    EXPECT_EQ(forms::OpenModeless(def), nullptr);
    EXPECT_EQ(forms::OpenFormCount(), open);
}

TEST_F(FormsTest, FramelessWindowsHaveNoSystemFrame)
{
    struct Case {
        unsigned flags;
        bool minimiseBox, maximiseBox;
    } cases[] = {
        {forms::kFormFrameless, true, false},
        {forms::kFormFrameless | forms::kFormResizable, true, true},
        {forms::kFormFrameless | forms::kFormNoMinimize, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        forms::FormDef def;
        def.name = "无边框窗口";
        def.caption = "无边框";
        def.rect = {60, 50, 320, 200};
        def.flags = c.flags;
        def.units = {forms::Define(UnitKind::Button, 1, "按钮1", {10, 10, 80, 24}, "确定")};
        forms::Form* form = forms::OpenModeless(def);
        ASSERT_NE(form, nullptr);
        HWND window = form->Window();
        const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
        EXPECT_TRUE(style & WS_POPUP);
        EXPECT_TRUE(style & WS_SYSMENU);
        EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
        EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, c.minimiseBox);
        EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, c.maximiseBox);
        // The rectangle of the definition is the client area.
        RECT outer = {}, client = {};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        EXPECT_EQ(outer.left, 60);
        EXPECT_EQ(outer.top, 50);
        EXPECT_EQ(client.right, 320);
        EXPECT_EQ(client.bottom, 200);
        EXPECT_TRUE(form->Destroy());
    }
}

}  // namespace
}  // namespace forms_test
