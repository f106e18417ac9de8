// Value properties of single-purpose units: tab pages, progress bars and sliders, dates, timers,
// pictures, colour pickers, save dialogs and drawing panels.
#include <windows.h>
#include <commctrl.h>

#include "runtime/datetime.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/forms/lunar_controls.h"
#include "runtime/forms/own_controls.h"
#include "runtime/forms/platform_actions.h"
#include "runtime/forms/runtime_internal.h"
#include "runtime/forms/unit.h"
#include "runtime/picture_structure.h"

namespace forms {

// A tab control flagged kNoTabRow has no tab row to ask, so its pages are counted from the
// definition's items; any other tab control reports its own item count. An unusable unit or one of
// another kind has 0 pages.
int Unit::PageCount() const
{
    if (!Usable() || !IsKind(UnitKind::TabControl))
        return 0;
    if (def_.flags & kNoTabRow)
        return static_cast<int>(def_.items.size());
    return static_cast<int>(SendMessageA(hwnd_, TCM_GETITEMCOUNT, 0, 0));
}

// The page comes from the unit's own record rather than from the control, so it also answers for a
// tab control without a tab row; -1 for an unusable unit or one of another kind.
int Unit::CurrentPage() const
{
    return Usable() && IsKind(UnitKind::TabControl) ? currentPage_ : -1;
}

// A page outside 0 to PageCount()-1 fails; with 3 pages, 3 fails. Choosing the page already shown
// succeeds without raising PageChanged. The record is updated before the page's units are shown
// and before the event is raised, so handlers already see the new page.
bool Unit::SetCurrentPage(int page)
{
    if (!Usable() || !IsKind(UnitKind::TabControl) || page < 0 || page >= PageCount())
        return false;
    if (page == currentPage_)
        return true;
    // Only a tab row has a selection to move, and TCM_SETCURSEL sends no selection notification,
    // which is why the event is raised below.
    if (!(def_.flags & kNoTabRow))
        SendMessageA(hwnd_, TCM_SETCURSEL, page, 0);
    currentPage_ = page;
    FormAccess::ShowPageUnits(*form_, *this);
    FormAccess::Raise(*form_, *this, EventKind::PageChanged);
    return true;
}

// A unit that is neither a progress bar nor a slider gives 0, just as a real position of 0 does.
int Unit::Position() const
{
    if (!Usable())
        return 0;
    if (IsKind(UnitKind::ProgressBar))
        return static_cast<int>(SendMessageA(hwnd_, PBM_GETPOS, 0, 0));
    if (IsKind(UnitKind::Slider))
        return static_cast<int>(SendMessageA(hwnd_, TBM_GETPOS, 0, 0));
    return 0;
}

bool Unit::SetPosition(int position)
{
    if (!Usable())
        return false;
    if (IsKind(UnitKind::ProgressBar)) {
        SendMessageA(hwnd_, PBM_SETPOS, position, 0);
        return true;
    }
    if (IsKind(UnitKind::Slider)) {
        // TRUE makes the slider redraw at its new place.
        SendMessageA(hwnd_, TBM_SETPOS, TRUE, position);
        // The value is read back rather than taken from `position`, because the slider keeps the
        // position within its range.
        lastPosition_ = Position();  // set by the program: no change event
        return true;
    }
    return false;
}

int Unit::Minimum() const
{
    if (!Usable())
        return 0;
    if (IsKind(UnitKind::ProgressBar))
        return static_cast<int>(SendMessageA(hwnd_, PBM_GETRANGE, TRUE, 0));
    if (IsKind(UnitKind::Slider))
        return static_cast<int>(SendMessageA(hwnd_, TBM_GETRANGEMIN, 0, 0));
    return 0;
}

int Unit::Maximum() const
{
    if (!Usable())
        return 0;
    if (IsKind(UnitKind::ProgressBar))
        return static_cast<int>(SendMessageA(hwnd_, PBM_GETRANGE, FALSE, 0));
    if (IsKind(UnitKind::Slider))
        return static_cast<int>(SendMessageA(hwnd_, TBM_GETRANGEMAX, 0, 0));
    return 0;
}

// A range with minimum above maximum is refused, while equal limits are accepted. The slider sets
// its minimum without redrawing and its maximum with a redraw, so it paints once.
bool Unit::SetRange(int minimum, int maximum)
{
    if (!Usable() || minimum > maximum)
        return false;
    if (IsKind(UnitKind::ProgressBar)) {
        // PBM_SETRANGE32 takes full int limits, not just 16-bit ones.
        SendMessageA(hwnd_, PBM_SETRANGE32, minimum, maximum);
        return true;
    }
    if (IsKind(UnitKind::Slider)) {
        SendMessageA(hwnd_, TBM_SETRANGEMIN, FALSE, minimum);
        SendMessageA(hwnd_, TBM_SETRANGEMAX, TRUE, maximum);
        // A new range can move the slider's thumb, so the last position is taken again from the
        // control.
        lastPosition_ = Position();
        return true;
    }
    return false;
}

double Unit::Date() const
{
    // Lunar units keep their solar date through the lunar helpers, not through a SYSTEMTIME.
    if (Usable() && (IsKind(UnitKind::LunarMonthCalendar) || IsKind(UnitKind::LunarDateBox)))
        return LunarUnitSolarDate(hwnd_);
    if (!Usable() || !(IsKind(UnitKind::DatePicker) || IsKind(UnitKind::MonthCalendar)))
        return 0;
    SYSTEMTIME time = {};
    // MCM_GETCURSEL's nonzero-on-success result is mapped onto GDT_VALID, so one test covers both
    // controls. A date picker with no date (GDT_NONE) or a failed conversion gives 0.
    const LRESULT got = IsKind(UnitKind::DatePicker)
                            ? SendMessageA(hwnd_, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time))
                            : (SendMessageA(hwnd_, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&time)) ? GDT_VALID : GDT_ERROR);
    double value = 0;
    if (got != GDT_VALID ||
        !MakeDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, value))
        return 0;
    return value;
}

bool Unit::SetDate(double dateTime)
{
    if (Usable() && (IsKind(UnitKind::LunarMonthCalendar) || IsKind(UnitKind::LunarDateBox)))
        return LunarUnitSetSolarDate(hwnd_, dateTime);
    if (!Usable() || !(IsKind(UnitKind::DatePicker) || IsKind(UnitKind::MonthCalendar)))
        return false;
    const DateTimeParts parts = SplitDateTime(dateTime);
    if (parts.year < 1601)  // the controls' own lower limit
        return false;
    SYSTEMTIME time = {};
    time.wYear = static_cast<WORD>(parts.year);
    time.wMonth = static_cast<WORD>(parts.month);
    time.wDay = static_cast<WORD>(parts.day);
    // The weekday is shifted down by one for SYSTEMTIME's field; milliseconds stay 0 from the
    // zeroed struct.
    time.wDayOfWeek = static_cast<WORD>(DateTimeWeekday(dateTime) - 1);
    time.wHour = static_cast<WORD>(parts.hour);
    time.wMinute = static_cast<WORD>(parts.minute);
    time.wSecond = static_cast<WORD>(parts.second);
    if (IsKind(UnitKind::DatePicker))
        return SendMessageA(hwnd_, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)) != 0;
    return SendMessageA(hwnd_, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time)) != 0;
}

// The interval is stored even when the call then fails for want of a window or timer id. Zero
// stops the timer and succeeds; a positive value restarts the timer under the same id with the new
// interval, so WM_TIMER reaches the form's window.
bool Unit::SetInterval(int milliseconds)
{
    if (!form_ || destroyed_ || !IsKind(UnitKind::Timer) || milliseconds < 0)
        return false;
    interval_ = milliseconds;
    HWND window = form_->Window();
    if (!window || !timerId_)
        return false;
    if (milliseconds > 0)
        return SetTimer(window, static_cast<UINT_PTR>(timerId_), static_cast<UINT>(milliseconds), nullptr) != 0;
    KillTimer(window, static_cast<UINT_PTR>(timerId_));
    return true;
}

// The unit takes ownership of `bitmap`. The old bitmap is deleted only after the control holds the
// new one, so the control never shows a deleted handle. Passing nullptr clears the picture.
void Unit::ShowPictureBitmap(HBITMAP bitmap)
{
    const UINT message = IsKind(UnitKind::PictureBox) ? STM_SETIMAGE : BM_SETIMAGE;
    SendMessageA(hwnd_, message, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    if (pictureBitmap_)
        DeleteObject(pictureBitmap_);
    pictureBitmap_ = bitmap;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

bool Unit::SetPicture(const std::string& bytes)
{
    if (!Usable() || !(IsKind(UnitKind::PictureBox) || IsKind(UnitKind::PictureButton)))
        return false;
    // Resetting first also clears the fit and file of an earlier load, so nothing from it outlives
    // this call.
    pictureJob_.reset();  // a picture still being decoded is not wanted any more
    pictureFit_ = SIZE{0, 0};
    pictureFile_ = FilePath();
    const COLORREF background =
        backColour_ == kDefaultColour ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(backColour_);
    PictureSides sides;
    // Empty bytes clear the picture and succeed. Bytes whose outline cannot be read also clear it,
    // but fail.
    if (bytes.empty() || !PictureOutlineSound(bytes, sides)) {
        ShowPictureBitmap(nullptr);
        picture_.clear();
        return bytes.empty();
    }
    // A picture box shows its picture stretched over it, a button at the picture's own size.
    SIZE fit = {0, 0};
    // The box size always goes to the decoder, but pictureFit_ records it only when the picture is
    // larger than the box: an 800x600 picture in a 400x300 box sets it to {400,300}, while a
    // 200x100 one leaves it {0,0}.
    if (IsKind(UnitKind::PictureBox)) {
        RECT client = {};
        GetClientRect(hwnd_, &client);
        fit = SIZE{client.right, client.bottom};
        if ((fit.cx > 0 && sides.width > static_cast<uint32_t>(fit.cx)) ||
            (fit.cy > 0 && sides.height > static_cast<uint32_t>(fit.cy)))
            pictureFit_ = fit;
    }
    // Past the work limit, the box shows nothing until the job decodes; picture_ holds the bytes
    // only while a job exists.
    if (sides.Work() > kDecodeAtOnceMostWork) {
        ShowPictureBitmap(nullptr);
        pictureJob_ = DecodePictureLater(hwnd_, bytes, background, fit);
        picture_ = pictureJob_ ? bytes : std::string();
        return pictureJob_ != nullptr;
    }
    HBITMAP bitmap = DecodePicture(bytes, background, fit);
    ShowPictureBitmap(bitmap);
    // A failed decode leaves no bitmap and no bytes recorded.
    picture_ = bitmap ? bytes : std::string();
    return bitmap != nullptr;
}

bool Unit::SetPictureFile(const FilePath& path)
{
    if (!Usable() || !(IsKind(UnitKind::PictureBox) || IsKind(UnitKind::PictureButton)))
        return false;
    std::string bytes;
    // A small file, or none, at once; the read refuses a larger one before reading it.
    if (path.Empty() || ReadFileBytesAtMost(path, kReadAtOnceMostBytes, bytes) || !FileExists(path)) {
        return SetPicture(bytes);
    }
    // This must come before the job is started: SetPicture resets pictureJob_ and pictureFile_,
    // which would drop the new job.
    SetPicture("");
    const COLORREF background =
        backColour_ == kDefaultColour ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(backColour_);
    // A picture box shows its picture stretched over it: at most its size is kept.
    SIZE fit = {0, 0};
    if (IsKind(UnitKind::PictureBox)) {
        RECT client = {};
        GetClientRect(hwnd_, &client);
        fit = SIZE{client.right, client.bottom};
        // Unlike SetPicture, the fit is recorded whatever the picture's size, since that size is
        // not known until the file is decoded.
        pictureFit_ = fit;
    }
    pictureJob_ = DecodePictureFileLater(hwnd_, path, background, fit);
    pictureFile_ = pictureJob_ ? path : FilePath();
    return pictureJob_ != nullptr;
}

unsigned long Unit::Colour() const
{
    // A unit that is not a colour picker gives 0, the same value as black.
    return Usable() && IsKind(UnitKind::ColourPicker) ? ColourPickerColour(hwnd_) : 0;
}

bool Unit::SetColour(unsigned long colour)
{
    return Usable() && IsKind(UnitKind::ColourPicker) && ColourPickerSetColour(hwnd_, static_cast<COLORREF>(colour));
}

bool Unit::ShowSaveDialog(HWND owner)
{
    if (!Usable() || !IsKind(UnitKind::SaveDialog))
        return false;
    SaveDialogRequest request;
    request.title = def_.text;
    request.filter = def_.filter;
    request.defaultExt = def_.defaultExt;
    // The name chosen last time becomes the dialog's starting name.
    request.fileName = fileName_;
    FilePath path;
    // With no owner given, the form's window owns the dialog. A cancelled dialog or an empty path
    // leaves fileName_ unchanged.
    if (!Actions().askSavePath(owner ? owner : form_->Window(), request, path) || path.Empty())
        return false;
    fileName_ = path;
    return true;
}

bool Unit::Clear()
{
    // Each drawing call goes to the panel helper only for a usable drawing panel, and otherwise
    // fails.
    return Usable() && IsKind(UnitKind::DrawingPanel) && DrawPanelClear(hwnd_);
}

bool Unit::SetPen(unsigned long colour, int width)
{
    return Usable() && IsKind(UnitKind::DrawingPanel) && DrawPanelSetPen(hwnd_, static_cast<COLORREF>(colour), width);
}

bool Unit::SetFillColour(unsigned long colour)
{
    return Usable() && IsKind(UnitKind::DrawingPanel) && DrawPanelSetFill(hwnd_, static_cast<COLORREF>(colour));
}

bool Unit::DrawLine(int x1, int y1, int x2, int y2)
{
    return Usable() && IsKind(UnitKind::DrawingPanel) && DrawPanelLine(hwnd_, x1, y1, x2, y2);
}

bool Unit::DrawEllipse(int left, int top, int right, int bottom)
{
    return Usable() && IsKind(UnitKind::DrawingPanel) && DrawPanelEllipse(hwnd_, left, top, right, bottom);
}

HDC Unit::PanelDC() const
{
    return Usable() && IsKind(UnitKind::DrawingPanel) ? DrawPanelDC(hwnd_) : nullptr;
}

bool Unit::Refresh()
{
    // hwnd_ is checked apart from Usable(), so a usable unit without a window of its own has
    // nothing to redraw.
    if (!Usable() || !hwnd_)
        return false;
    // RDW_UPDATENOW paints before returning, and RDW_ALLCHILDREN includes the unit's child
    // windows.
    return RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN) != FALSE;
}

}  // namespace forms
