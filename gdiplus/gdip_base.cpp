/*
 * Keeps the handle bookkeeping shared by the GDI+ wrappers and the text conversions their calls
 * need. A create ends in KeepCreated, which records the status and keeps the new handle only on
 * Ok. ReplaceNativeHandle releases the previous object before storing a different one, while
 * SetNativeHandle only stores, passing the handle on to the subclass through SetClassHandle.
 */
#include "gdiplus/gdip_base.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "codepage/codepage.h"
#include "gdiplus/gdip_status.h"

std::string TextToWideBytes(const std::string& text)
{
    // Converting the c_str view stops the text at its first zero byte.
    const std::u16string wide = GbkToUtf16(std::string_view(text.c_str()));
    std::string bytes;
    bytes.reserve(wide.size() * 2 + 2);
    for (char16_t unit : wide) {
        // Low byte first, so the bytes are little-endian UTF-16.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
}

std::string WideToText(const wchar_t* wide)
{
    if (!wide)
        return std::string();
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wchar_t");
    return Utf16ToGbk(std::u16string_view(reinterpret_cast<const char16_t*>(wide)));
}

void GdipObjectBase::SetNativeHandle(void* handle)
{
    native_ = handle;
    SetClassHandle(handle);
}

void GdipObjectBase::ReplaceNativeHandle(void* handle)
{
    // Storing the handle already held releases nothing.
    if (native_ && native_ != handle)
        ReleaseHeld();
    SetNativeHandle(handle);
}

bool GdipObjectBase::KeepCreated(int status, void* handle)
{
    gdipx::StoreStatus(status);
    SetNativeHandle(status == Gdiplus::Ok ? handle : nullptr);
    return status == Gdiplus::Ok;
}

void* GdipObjectBase::GdipAllocMemory(size_t size) { return Gdiplus::DllExports::GdipAlloc(size); }

void GdipObjectBase::GdipFreeMemory(void* memory) { Gdiplus::DllExports::GdipFree(memory); }
