#include "skin/core/form_release.h"

#include "skin/core/memory_dc.h"
#include "skin/core/program_control_lists.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// Selects the earlier bitmap back into a cache context and deletes the bitmap that comes out, once.
void DeleteCacheDc(HDC dc, HGDIOBJ earlierBitmap, HGDIOBJ cacheBitmap)
{
    if (!dc)
        return;
    HGDIOBJ out = earlierBitmap ? SelectObject(dc, earlierBitmap) : nullptr;
    DeleteDC(dc);
    // When the earlier bitmap was never kept the cache bitmap is still selected; deleting the context
    // first frees it for deletion.
    if (out)
        DeleteObject(out);
    else if (cacheBitmap)
        DeleteObject(cacheBitmap);
}

void ReleaseFormObjects(HWND window, SkinFormRecord& form)
{
    if (HMENU menu = GetWindowPropHandle<HMENU>(window, kPropFormMenu))
        DestroyMenu(menu);
    for (const auto& controls : form.controlLists)
        controls->ReleaseWithForm();
    DeleteCacheDc(form.frameDc, GetWindowPropHandle<HGDIOBJ>(window, kPropFramePrevBitmap),
                  GetWindowPropHandle<HGDIOBJ>(window, kPropFrameBitmap));
    DeleteCacheDc(form.captionCacheDc, form.captionCacheOldBitmap, form.captionCacheBitmap);
    DeleteCacheDc(form.statusCacheDc, form.statusCacheOldBitmap, form.statusCacheBitmap);
    ReleaseMemoryDC(form.backBufferDc);
    form.frameDc = form.captionCacheDc = form.statusCacheDc = form.backBufferDc = nullptr;
}

void RenumberForms()
{
    for (int m = 1; m <= SkinFormCount(); ++m) {
        const SkinFormRecord& form = *SkinFormAt(m);
        SetWindowProp(form.hwnd, kPropListIndex, m);
        for (const auto& controls : form.controlLists)
            controls->SetFormNumber(m);
    }
}

void RefindProgramControlForms()
{
    for (const ProgramControlList* controls : ProgramControlLists())
        controls->RefindForms();
}

}  // namespace

WNDPROC ReleaseSkinnedForm(HWND window)
{
    WNDPROC restored = nullptr;
    if (int n = FindSkinnedWindow(window)) {
        ReleaseFormObjects(window, *SkinFormAt(n));
        restored = GetWindowPropHandle<WNDPROC>(window, kPropReplacedProc);
        if (!restored)
            restored = SkinFormAt(n)->savedWndProc;
        // Without a procedure to go back to, the window keeps the one it has rather than none at all.
        if (restored)
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(restored));
        // Taken out under the registry guard: a reader still using the record has finished, and none
        // can find it afterwards.
        RemoveSkinForm(n);
    }
    RenumberForms();
    RefindProgramControlForms();
    return restored;
}
