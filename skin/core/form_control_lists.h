#pragma once
// The lists of skinned controls a form record keeps, one per kind of control. The core names no kind:
// the layer that skins a kind defines the kind's record and one FormControlKind constant for it, and
// every form record holds one list of each kind (FormControls, skin_form_record.h). A record starts with
// its control's window (hwnd), which the core numbers when a form's number changes; the layer adds the
// state of its own painting. A list starts empty: the first control registered gets index 1, the
// control's list-index property, and a record keeps its index for as long as the form is skinned unless
// its layer gives it up with its window.
//
// A kind is an inline constant beside its record, so a program registers every kind it uses before
// main runs, and every form record is made with a list of each.
#include <windows.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "skin/core/record_list.h"
#include "skin/core/window_props.h"

// A form's list of one kind, as the core handles it without knowing the records.
class FormControlList {
public:
    virtual ~FormControlList() = default;
    // How many controls the list holds.
    virtual size_t Count() const = 0;
    // Writes the form's number into the properties of every control (the form's number changed).
    virtual void SetFormNumber(int formNumber) const = 0;
    // The form goes: every control that is still there gives back what it holds besides its window.
    virtual void ReleaseWithForm() = 0;
    // Every control renders afresh at its next paint instead of copying its kept picture.
    virtual void MarkStale() = 0;
};

class FormControlKindBase {
public:
    FormControlKindBase(const FormControlKindBase&) = delete;
    FormControlKindBase& operator=(const FormControlKindBase&) = delete;

    // The kind's place among every form's lists: its number in the order the kinds were registered.
    size_t slot() const { return slot_; }
    virtual std::unique_ptr<FormControlList> MakeList() const = 0;

protected:
    FormControlKindBase();
    ~FormControlKindBase() = default;

private:
    size_t slot_ = 0;
};

// Every kind registered so far, in slot order.
const std::vector<const FormControlKindBase*>& FormControlKinds();

// What the core does to each record of a kind; a hook left out does the default.
template <class Record>
struct FormControlHooks {
    // Default: the form's number goes into the form-number property of the record's window.
    void (*setFormNumber)(const Record& record, int formNumber) = nullptr;
    // Default: nothing to give back.
    void (*releaseWithForm)(Record& record) = nullptr;
    // Default: the record keeps no picture.
    void (*markStale)(Record& record) = nullptr;
};

template <class Record>
class TypedFormControlList final : public FormControlList {
public:
    explicit TypedFormControlList(const FormControlHooks<Record>& hooks) : hooks_(hooks) {}

    RecordList<Record> records;

    size_t Count() const override { return records.size(); }
    void SetFormNumber(int formNumber) const override
    {
        for (const auto& record : records) {
            if (hooks_.setFormNumber)
                hooks_.setFormNumber(*record, formNumber);
            else
                SetWindowProp(record->hwnd, kPropFormNumber, formNumber);
        }
    }
    void ReleaseWithForm() override
    {
        if (hooks_.releaseWithForm) {
            for (const auto& record : records)
                hooks_.releaseWithForm(*record);
        }
    }
    void MarkStale() override
    {
        if (hooks_.markStale) {
            for (const auto& record : records)
                hooks_.markStale(*record);
        }
    }

private:
    FormControlHooks<Record> hooks_;
};

template <class Record>
class FormControlKind final : public FormControlKindBase {
public:
    explicit FormControlKind(const FormControlHooks<Record>& hooks = {}) : hooks_(hooks) {}

    std::unique_ptr<FormControlList> MakeList() const override
    {
        return std::make_unique<TypedFormControlList<Record>>(hooks_);
    }

private:
    FormControlHooks<Record> hooks_;
};
