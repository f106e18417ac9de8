/*
 * Builds one adapter per global record list and registers each with the core, so the core can
 * reach the custom-drawn controls without knowing their record types. Every adapter answers the
 * same three questions. RefindForms rewrites each control's form-number property from the skinned
 * window found above it. MarkStale sets the dirty flag of every control whose property names the
 * given form, so its next paint renders afresh. KnownClientSize reports a stored client size,
 * which only the drawing boards keep. The adapters hold no state of their own: they iterate the
 * global lists each time they are asked.
 */
#include "skin/custom/custom_control_records.h"

#include "skin/core/program_control_lists.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// Whether the control lies on form `formNumber`, by its Hw_FuID.
template <class Record>
bool LiesOnForm(const Record& record, int formNumber)
{
    // A control whose property holds another number, including one never set, is left out.
    return GetWindowPropNumber(record.hwnd, kPropHwFormNumber) == formNumber;
}

template <class Record>
void RefindForm(const Record& record)
{
    // The number comes from the skinned window found above the control's window.
    SetWindowProp(record.hwnd, kPropHwFormNumber, FindOwningSkinnedWindow(record.hwnd));
}

// Navigation bars, group lists and tab strips: a form each, found above their window, and one dirty flag.
template <class Record>
class PlainCustomControls final : public ProgramControlList {
public:
    // Only a reference is kept, so the list must outlive the adapter; the lists passed in are
    // globals.
    explicit PlainCustomControls(const RecordList<Record>& records) : records_(records) {}

    void RefindForms() const override
    {
        // Every record is refound, whatever form it lay on before.
        for (const auto& record : records_)
            RefindForm(*record);
    }
    void MarkStale(int formNumber) const override
    {
        for (const auto& record : records_) {
            if (LiesOnForm(*record, formNumber))
                record->dirty = true;
        }
    }
    // False tells the core this kind keeps no client size, so it must find the size another way.
    bool KnownClientSize(HWND, int&, int&) const override { return false; }

private:
    const RecordList<Record>& records_;
};

// Drawing boards also rebuild their background, and keep their client size for the animation threads.
class SkinCanvases final : public ProgramControlList {
public:
    void RefindForms() const override
    {
        for (const auto& board : g_skinCanvases)
            RefindForm(*board);
    }
    void MarkStale(int formNumber) const override
    {
        // Both flags are set: dirty alone would only repaint, while formDirty also makes the board
        // rebuild its background.
        for (const auto& board : g_skinCanvases) {
            if (LiesOnForm(*board, formNumber)) {
                board->dirty = true;
                board->formDirty = true;
            }
        }
    }
    bool KnownClientSize(HWND window, int& width, int& height) const override
    {
        // The board index property tells a board's window apart from any other window.
        const int index = GetWindowPropNumber(window, kPropCanvasIndex);
        // An index below 1 (0 for a window that is no board) means the question is not this
        // list's, so false.
        if (index < 1)
            return false;
        // A valid index with no record still answers true, with both sizes 0.
        const SkinCanvasRecord* board = RecordAt(g_skinCanvases, index);
        // The sizes are atomic loads because the animation threads also use these fields.
        width = board ? board->clientWidth.load() : 0;
        height = board ? board->clientHeight.load() : 0;
        return true;
    }
};

// Embedded and detached scroll bars draw for their host and keep its number.
class ScrollBars final : public ProgramControlList {
public:
    // Only stand-alone bars own their window; embedded and detached bars sit on their host's
    // window and keep the host's number.
    void RefindForms() const override
    {
        for (const auto& bar : g_scrollBars) {
            if (bar->mode == kScrollBarStandAlone)
                RefindForm(*bar);
        }
    }
    void MarkStale(int formNumber) const override
    {
        for (const auto& bar : g_scrollBars) {
            // Marking is not limited by mode: a bar on a host of the form is dirtied too.
            if (LiesOnForm(*bar, formNumber))
                bar->dirty = true;
        }
    }
    bool KnownClientSize(HWND, int&, int&) const override { return false; }
};

}  // namespace

// The adapters are function-local statics, built on the first call and kept until the program
// ends, so the references the core holds stay valid.
bool RegisterCustomControlLists()
{
    static const PlainCustomControls<NavBarRecord> navBars(g_navBars);
    static const PlainCustomControls<TabStripRecord> tabStrips(g_tabStrips);
    static const PlainCustomControls<GroupListRecord> groupLists(g_groupLists);
    static const SkinCanvases canvases;
    static const ScrollBars scrollBars;
    // Registration order: navigation bars, tab strips, group lists, drawing boards, scroll bars.
    for (const ProgramControlList* list :
         std::initializer_list<const ProgramControlList*>{&navBars, &tabStrips, &groupLists, &canvases, &scrollBars})
        RegisterProgramControlList(*list);
    // The true value exists only to initialise g_customControlListsRegistered before main.
    return true;
}
