#include "skin/core/property_memo.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "skin/core/window_prop_keys.h"

namespace {

// The properties of window_props.h, except the text colour (kPropTextColour), which the form runtime
// writes with SetPropA itself. Callers pass these very arrays, so a key is mostly found by its address.
constexpr const char* kRememberedKeys[] = {
    kPropReplacedProc,      kPropListIndex,     kPropFormNumber,
    kPropHandedProc,      kPropHandedListIndex,     kPropHandedFormNumber, kPropCtlColourBrush, kPropCtlColourBitmap,
    kPropFormMenu,    kPropFramePrevBitmap, kPropFrameBitmap,
    kPropCanvasIndex, kPropCanvasHostsChildren, kPropCanvasBackgroundDc, kPropCanvasProc, kPropHostCanvas,
    kPropScrollBarIndex, kPropScrollBarProc,
};
constexpr int kRememberedKeyCount = static_cast<int>(sizeof(kRememberedKeys) / sizeof(kRememberedKeys[0]));

// Entries of destroyed windows that were not forgotten at their end (no procedure of the skin saw it)
// are dropped once a table grows past its limit, which then doubles from what is left.
constexpr std::size_t kFirstPruneSize = 1024;

struct ValueTable {
    std::unordered_map<std::uintptr_t, LONG_PTR> values;  // nonzero values only
    std::size_t pruneAt = kFirstPruneSize;
};

SRWLOCK g_memoLock = SRWLOCK_INIT;
ValueTable g_tables[kRememberedKeyCount];

int KeyIndex(const char* key)
{
    if (!key)
        return -1;
    for (int i = 0; i < kRememberedKeyCount; ++i) {
        if (key == kRememberedKeys[i] || std::strcmp(key, kRememberedKeys[i]) == 0)
            return i;
    }
    return -1;
}

void DropDestroyedWindows(ValueTable& table)
{
    for (auto it = table.values.begin(); it != table.values.end();) {
        if (IsWindow(reinterpret_cast<HWND>(it->first)))
            ++it;
        else
            it = table.values.erase(it);
    }
    table.pruneAt = table.values.size() * 2 > kFirstPruneSize ? table.values.size() * 2 : kFirstPruneSize;
}

}  // namespace

bool IsRememberedProperty(const char* key)
{
    return KeyIndex(key) >= 0;
}

void RememberPropertyValue(HWND window, const char* key, LONG_PTR value)
{
    const int index = KeyIndex(key);
    if (!window || index < 0)
        return;
    const auto handle = reinterpret_cast<std::uintptr_t>(window);
    AcquireSRWLockExclusive(&g_memoLock);
    ValueTable& table = g_tables[index];
    if (value == 0) {
        table.values.erase(handle);
    } else {
        table.values[handle] = value;
        if (table.values.size() > table.pruneAt)
            DropDestroyedWindows(table);
    }
    ReleaseSRWLockExclusive(&g_memoLock);
}

void ForgetWindowProperties(HWND window)
{
    if (!window)
        return;
    const auto handle = reinterpret_cast<std::uintptr_t>(window);
    AcquireSRWLockExclusive(&g_memoLock);
    for (ValueTable& table : g_tables)
        table.values.erase(handle);
    ReleaseSRWLockExclusive(&g_memoLock);
}

bool RecallPropertyValue(HWND window, const char* key, LONG_PTR& value)
{
    const int index = KeyIndex(key);
    if (index < 0)
        return false;
    AcquireSRWLockShared(&g_memoLock);
    const auto& values = g_tables[index].values;
    const auto found = values.find(reinterpret_cast<std::uintptr_t>(window));
    value = found == values.end() ? 0 : found->second;
    ReleaseSRWLockShared(&g_memoLock);
    return true;
}
