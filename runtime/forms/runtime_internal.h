#pragma once
// Shared between the runtime's own sources; not for window authors.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/file_path.h"
#include "runtime/forms/form_definition.h"

class RowStore;

namespace forms {

constexpr char kFormClass[] = "BnForm";
// The skin reads a control's text colour from this property.
constexpr char kTextColourProperty[] = "Kj_Ztys";
// Control, timer and menu-command ids stay below the skin's (menu number x 1000 + item).
constexpr int kMaxRuntimeId = 999;
// Posted to a form when one of its edit boxes cut typed or pasted text (EventKind::TextCut).
constexpr UINT kTextCutMessage = WM_APP + 3;

HINSTANCE RuntimeInstance();
// Hands a unit whose window was made late to the handler of SetUnitWindowMadeHandler.
void NotifyUnitWindowMade(Unit& unit);
// Posted to a list view to tell it the row count after appends.
UINT RowCountMessage();

// List views (unit_listview.cpp): the list view learns the unit's row count; the answer to a list
// view's request for cells (LVN_GETDISPINFO) or its search by typed letters (LVN_ODFINDITEM), false
// for other reports.
void SyncListRowCount(Unit& list);
bool AnswerListRequest(Unit& list, const NMHDR& header, LRESULT& result);
// Around an input the list view handles (a press, a key): a list of many rows lets go of its selected
// row itself before an input that selects another (the row let go of, or -1), and takes it back after
// a key that selected none.
int LetGoOfSelectionBefore(Unit& list, UINT message, WPARAM wParam, LPARAM lParam);
void TakeBackSelectionAfter(Unit& list, UINT message, int released);

// The unit of each unit window. Kept in the process rather than in window properties: under Wine a
// property lookup is a round trip to the wineserver, and the lookup runs for every message of a unit.
void RememberUnitWindow(HWND window, Unit* unit);
void ForgetUnitWindow(HWND window);
Unit* UnitOfWindow(HWND window);

// The registry of open forms (user-interface thread only).
void RegisterForm(const std::shared_ptr<Form>& form);
void UnregisterForm(Form* form);
std::shared_ptr<Form> FormOfWindow(HWND window);
// Puts the open modal windows back above the windows they disabled, the innermost one active.
void RaiseModalForms();

// Fonts shared by every unit that uses the same face, size and weight; released at shutdown.
HFONT SharedFont(const std::string& name, int points, bool bold);

// Decodes picture bytes (JPEG, PNG, GIF, BMP) into a bitmap, pixels that are not opaque laid over the
// background; null when they are no picture. A picture larger than `fit` in a side (a side of 0: any
// size) is brought down to it by averaging, since it shows stretched to that size. Once `unwanted`
// (asked from the decoding thread) says so, the decoder's next read of the bytes fails and the decode
// ends with null.
HBITMAP DecodePicture(const std::string& bytes, COLORREF background, SIZE fit = SIZE{0, 0},
                      const std::function<bool()>& unwanted = {});
// A picture decoded on the picture thread (picture_jobs.cpp). The unit that asked keeps the job; a job
// no one keeps is passed over, or cut short when it is under way. When a job is done the thread posts
// PictureDecodedMessage() to its window.
struct PictureJob;
std::shared_ptr<PictureJob> DecodePictureLater(HWND window, const std::string& bytes, COLORREF background, SIZE fit);
// The same for a picture file, read and checked on the picture thread too.
std::shared_ptr<PictureJob> DecodePictureFileLater(HWND window, const FilePath& path, COLORREF background, SIZE fit);
// True once the job is done: the bitmap (null when the bytes did not decode) is then the caller's.
bool TakeDecodedPicture(PictureJob& job, HBITMAP& bitmap);
UINT PictureDecodedMessage();
// The runtime's shutdown: drops the work not started, cuts short a decode under way and waits a moment
// for the thread to end. True when it ended; a thread still inside the decoder is left to end with the
// process (ending a thread by force inside GDI+ can hang the process).
bool StopPictureDecoding();

// The keyboard of dialog boxes for a key press about to be translated (dialog_keys.cpp), the program's
// windows' and the system's own dialogs'; true when the press was used up and must not be translated
// or dispatched.
bool HandleDialogKey(const MSG& msg);
// As a dialog box does when it opens: the focus goes to the window's first tab stop that takes input (a
// text box, a list, a date, a slider, a member of a key group), else to its first stop that is no push
// button or link (a navigation bar, a help label), else to its default button, else to its first stop; a
// control of the window that has the focus keeps it. False when the window has no stop.
bool FocusFirstControl(const Form& form);

// The window procedures of forms and of units (the latter installed by subclassing).
LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK UnitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Access to the private parts of Form and Unit for the runtime's sources. Declared without the two
// classes, so that form.cpp and unit.cpp can take it without including each other: the Form's parts
// are defined in form.cpp, the Unit's in unit.cpp.
struct FormAccess {
    static LRESULT HandleMessage(Form& form, UINT message, WPARAM wParam, LPARAM lParam);
    static bool RouteChildMessage(Form& form, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    static bool Raise(Form& form, Unit& sender, EventKind kind, const EventInfo& info = {});
    static bool Create(Form& form, HWND owner);
    static void ShowPageUnits(Form& form, Unit& tab);
    static bool MakePendingWindow(Form& form, Unit& unit);
    static void SetWindow(Form& form, HWND window);
    static bool IsAlive(const Form& form);  // public, but unit.cpp does not see the class
    static bool IsCreating(const Form& form);
    static void ChooseVisibility(Form& form);
    static void SetDisabledByModal(Form& form, std::vector<std::weak_ptr<Form>> list);
    static unsigned Flags(const Form& form);
    static void BeginDispatch(Form& form);
    static void EndDispatch(Form& form);
    static void NoteTextCut(Form& form);
};

struct UnitAccess {
    static WNDPROC OriginalProc(const Unit& unit);
    static void SetOriginalProc(Unit& unit, WNDPROC proc);
    static void WindowGone(Unit& unit);
    static bool& RowCountPending(Unit& unit);
    static bool RowCountHeld(const Unit& unit);
    static RowStore* Rows(Unit& unit);
    static bool& SyncingText(Unit& unit);
    static int& LastPosition(Unit& unit);
    static int& CurrentPageField(Unit& unit);
    static HBRUSH BackBrush(const Unit& unit);
    static unsigned Flags(const Unit& unit);
    static int KeyGroup(const Unit& unit);
    static int EnterButton(const Unit& unit);
    static void SetOnCurrentPage(Unit& unit, bool onPage);
    // Picture boxes and buttons: a bitmap shows; the picture decoded on the picture thread is shown;
    // a picture box grown past the size its picture was brought down to takes it again at the new size.
    static bool ShowsPicture(const Unit& unit);
    static void TakeDecodedPicture(Unit& unit);
    static void FitPictureToSize(Unit& unit);
    // A list view of kLastColumnFills: its last column as wide as the others leave its client area.
    static void FillLastColumn(Unit& unit);
};

}  // namespace forms
