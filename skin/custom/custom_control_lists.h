#pragma once
// What the program-wide lists of the custom-drawn controls share (each control's record header holds its
// list: nav_bar_record.h, group_list_record.h, tab_strip_record.h, scroll_bar_record.h,
// skin_canvas_record.h). The lists are 1-based. A control's window carries its index in its list (the
// index property of its class, custom_control_frame.h) and the number of the skinned form it lies in
// (kPropFormNumber). Every record holds its window, the window procedure it replaced, a dirty flag and
// the memory context keeping its last finished picture.
//
// Each list is registered with the core (program_control_lists.h) by a CustomControlList constant beside
// it, made before main, so a form release rewrites the form numbers from it and a form's stale pictures
// reach it.
#include <windows.h>

#include "skin/core/program_control_lists.h"
#include "skin/core/record_list.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

// Whether the control lies on form `formNumber`, by its form-number property.
template <class Record>
bool LiesOnForm(const Record& record, int formNumber)
{
    return GetWindowPropNumber(record.hwnd, kPropFormNumber) == formNumber;
}

template <class Record>
void RefindForm(const Record& record)
{
    SetWindowProp(record.hwnd, kPropFormNumber, FindOwningSkinnedWindow(record.hwnd));
}

// A list as the core reaches it, registered when it is made: each control finds its form above its
// window, and one dirty flag makes it paint afresh. A kind with more to do overrides the three.
template <class Record>
class CustomControlList : public ProgramControlList {
public:
    explicit CustomControlList(const RecordList<Record>& records) : records_(records)
    {
        RegisterProgramControlList(*this);
    }
    CustomControlList(const CustomControlList&) = delete;
    CustomControlList& operator=(const CustomControlList&) = delete;

    void RefindForms() const override
    {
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
    bool KnownClientSize(HWND, int&, int&) const override { return false; }

private:
    const RecordList<Record>& records_;
};
