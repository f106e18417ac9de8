#pragma once
// A question any program may ask a skinned form, as a task manager reads a process's GDI objects: how
// many GDI objects does the program hold? Windows answers that from outside (GetGuiResources); Wine
// reads 0 there, so the form answers the registered message kGdiCountMessageName with the count, which
// its own process can take from the handle table.
#include <windows.h>

#include <cstdint>

inline constexpr char kGdiCountMessageName[] = "BabyName.GdiObjectCount";

inline UINT GdiCountMessage()
{
    static const UINT message = RegisterWindowMessageA(kGdiCountMessageName);
    return message;
}

// The GDI objects of the calling process. Where GetGuiResources reads 0 (Wine), a handle whose
// generation half is 0 names the object of its slot whatever its generation, so the live slots of the
// table are counted.
inline DWORD CountOwnGdiObjects()
{
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return counted;
    DWORD live = 0;
    for (uintptr_t slot = 1; slot < 0x10000; ++slot)
        live += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return live;
}
