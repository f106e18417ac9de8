/*
 * Sends one message to a frame form while a probe watches the form's own procedure, and works out
 * caption-button points and pixel copies for the procedure-row tests. Deliver puts a callback in
 * FormMessageProbe only for the length of one SendMessageA and clears it afterwards, so the probe
 * reports only what reaches the procedure during that send.
 */
#include "skin/forms/testing/form_rows_test_support.h"

#include "skin/core/memory_dc.h"
#include "skin/core/testing/skin_test_support.h"

Delivery Deliver(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
{
    Delivery d;
    // Only the first matching message is recorded, and the extended style is read at that moment,
    // inside the procedure's call. The lambda holds d by reference, which stays valid because the
    // probe is cleared before d is returned.
    FormMessageProbe() = [&](const FormMessage& m) {
        if (m.window == form && m.message == message && !d.passedOn) {
            d.passedOn = true;
            d.wParam = m.wParam;
            d.lParam = m.lParam;
            d.exStyle = GetWindowLongPtrA(form, GWL_EXSTYLE);
        }
    };
    d.result = SendMessageA(form, message, wParam, lParam);
    FormMessageProbe() = nullptr;
    return d;
}

LPARAM PointParam(int x, int y)
{
    // Each coordinate passes through short so a negative value keeps its sign in 16 bits: x = -5
    // becomes 0xFFFB in the low word.
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

LPARAM ButtonCentre(const SkinFormRecord& form, int button)
{
    const RectF& r = RecordAt(form.captionButtons, button)->rect;
    return PointParam(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

RECT ButtonInterior(const SkinFormRecord& form, int button)
{
    const RectF& r = RecordAt(form.captionButtons, button)->rect;
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    // For a button at (100, 4) of 30 x 20 this gives left 102, top 4, right 127 and bottom 24.
    return RECT{x + 2, y, x + static_cast<int>(r.width) - 3, y + static_cast<int>(r.height)};
}

Pixels CopyPixels(HDC dc, const RECT& area)
{
    const int width = area.right - area.left, height = area.bottom - area.top;
    Pixels pixels;
    HDC copy = CreateMemoryDC(width, height);
    if (!copy)
        return pixels;
    // The flush before the copy sends pending drawing to the source, and the flush after it puts
    // the copied bits in the section before they are read.
    GdiFlush();
    BitBlt(copy, 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
    GdiFlush();
    DIBSECTION section = {};
    GetObjectA(GetCurrentObject(copy, OBJ_BITMAP), sizeof(section), &section);
    const auto* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
    // Pixels come in the section's memory order, and the alpha byte is masked off. When the
    // section has no bits, the result stays empty.
    for (int i = 0; bits && i < width * height; ++i)
        pixels.push_back(bits[i] & 0xFFFFFF);
    ReleaseMemoryDC(copy);
    return pixels;
}
