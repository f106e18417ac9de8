#pragma once
// The form runtime: start-up, the windows of the program, message loops and access from workers.
// Everything here runs on the user-interface thread (the thread that called InitFormRuntime), except
// FormRef::Call and RunOnUiThread, which workers use.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/file_path.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_definition.h"
#include "runtime/forms/unit_name.h"
#include "runtime/forms/unit.h"

namespace forms {

// Initialises OLE and the common controls, makes the program's folder the current directory (or, where
// the platform refuses a folder that long, the folder of relative paths) and registers the runtime's
// window classes. Calling it again does nothing. False when a step failed.
bool InitFormRuntime();
// Runs the exit routine (once) and releases what InitFormRuntime took.
void ShutdownFormRuntime();
// The routine run once when the runtime shuts down or, failing that, when the process ends.
void SetExitRoutine(void (*routine)());
// The folder of the program file, without a trailing backslash, whatever letters it holds and however
// long it is; the program's files are named relative to it (runtime/file_path.h).
FilePath ProgramFolderPath();
// The same as GBK text, for showing and for tests in folders of their own: a letter GBK lacks becomes
// "?", so no file is named by it.
std::string ProgramFolder();

// Opens a window, with what it shows as its subject (Form::Subject), which its handlers read from its
// created event on. Modeless returns the form at once (null when it could not be made). Modal disables
// every other window of the program, runs a local message loop until the new window is gone, then
// enables them again; it returns false when the window could not be made. A modal window has no
// minimise button (WS_MINIMIZEBOX), whatever its definition says.
Form* OpenModeless(const FormDef& def, Form* owner = nullptr, std::any subject = {});
bool OpenModal(const FormDef& def, Form* owner = nullptr, std::any subject = {});

// Runs the program's message loop until no window of the program is left; returns 0 (or the code of
// a WM_QUIT that ended it).
int RunMessageLoop();
// Handles the messages waiting for this thread, for at most a tenth of a second, then returns (a
// WM_QUIT is left in the queue).
void ProcessPendingMessages();

// Called with every unit whose window is made after its window's created event (kFormLazyPages: a
// page first shown, a unit first used), so that whoever dresses new controls (the skin) can.
void SetUnitWindowMadeHandler(std::function<void(Unit&)> handler);

// Open windows.
Form* FindForm(const std::string& name);
Form* FindForm(int id);
std::vector<Form*> OpenForms();
int OpenFormCount();

bool IsUiThread();
// Runs the action on the user-interface thread and waits for it; false when the runtime is gone.
bool RunOnUiThread(const std::function<void()>& action);
// Runs the action on the user-interface thread when it next takes its messages, without waiting; false
// when the runtime is gone.
bool PostToUiThread(std::function<void()> action);

// Pictures whose decoding walks more pixels (PictureSides::Work: the pixels once for each scan) take
// long to decode: the runtime decodes them on its picture thread, the windows answering meanwhile.
inline constexpr unsigned long long kDecodeAtOnceMostWork = 1ull << 20;
// Picture files of at most this many bytes are read on the window's thread: the program's own pictures
// are under 100 KB, and reading and checking a photo of 16 MB takes tens of milliseconds.
inline constexpr size_t kReadAtOnceMostBytes = 256u * 1024;
// Runs the work on the runtime's picture thread, after the work given before it: one at a time, as a
// large picture takes hundreds of megabytes while it is decoded. At the runtime's shutdown work not
// started is dropped, and the shutdown waits for the work under way only a moment: work that goes on
// is left to end with the process. False when no thread could be made, or after the shutdown began.
bool RunOnPictureThread(std::function<void()> work);
// True once the shutdown began: work on the picture thread asks between its steps and ends early.
bool PictureWorkStopping();
// True when no work is under way on the picture thread (after the shutdown: the thread has ended).
bool PictureWorkEnded();

// A handle to a window that a worker thread may keep: each call runs on the user-interface thread
// and waits for it; once the window has closed a call does nothing and returns false. The
// user-interface thread must not wait for such a worker without processing messages.
class FormRef {
public:
    FormRef() = default;
    explicit FormRef(Form& form);
    bool Call(const std::function<void(Form&)>& action) const;
    // Sets the text of a unit of the window; false when the window or the unit is gone.
    bool SetUnitText(UnitName unit, const std::string& text) const;

private:
    std::weak_ptr<Form> form_;
};

}  // namespace forms
