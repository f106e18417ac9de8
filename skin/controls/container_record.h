#pragma once
// The record of a container (a tab control, group box or other window that holds skinned controls),
// one per window in its form's container list, reached through FormControls(form, kContainers), and
// the look-ups in that list; the container family (container_family.h) registers it, its painters
// (container_painting.h) read it. Unlike the controls' records, a container's goes with its window.
#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "skin/core/attached_page.h"
#include "skin/core/form_control_lists.h"

inline constexpr int kContainerKindOther = 0;
inline constexpr int kContainerKindGroupBox = 1;
inline constexpr int kContainerKindTabControl = 2;

// The client size is also read by the drawing board's animation threads, hence atomic.
struct SkinContainerRecord {
    HWND hwnd = nullptr;
    // Laid under the container's children at fillAlpha; 0 means no fill.
    COLORREF fillColour = 0;
    BYTE fillAlpha = 255;
    // Non-zero: a container that is neither a tab control nor a group box gets a rounded frame.
    int option = 0;
    WNDPROC previousProc = nullptr;  // also in kPropReplacedProc, from which it is restored
    // The next paint renders the container's background afresh; its children have moved.
    bool backgroundDirty = true;
    bool childrenMoved = false;
    std::atomic<int> clientWidth{0};
    std::atomic<int> clientHeight{0};
    int kind = kContainerKindOther;
    // Non-zero: the container paints itself and controls inside it take its fill as their background;
    // zero: only its children are skinned.
    int paintAsContainer = 0;
    std::string fontFace;  // tab controls and group boxes
    int fontSize = 0;
    int fontStyle = 0;
    // Page windows laid out inside the container when it is resized.
    std::vector<AttachedPage> attachedPages;
};

// The container's background and the places of its children are painted afresh.
inline void MarkContainerStale(SkinContainerRecord& container)
{
    container.backgroundDirty = true;
    container.childrenMoved = true;
}

// The drawing board's animation threads read this list: change it only under a SkinRegistryWriteGuard.
inline const FormControlKind<SkinContainerRecord> kContainers{{nullptr, nullptr, MarkContainerStale}};

// Index of the window in form n's containers list; 0 when absent or when n names no form.
int FindContainerIndex(int formNumber, HWND window);

// True when the window is a registered container of form `formNumber`; false too when the number
// names no form.
bool IsContainer(int formNumber, HWND window);
