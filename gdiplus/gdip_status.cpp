/*
 * Holds each thread's latest GDI+ status in one thread-local integer.
 */
#include "gdiplus/gdip_status.h"

namespace {
thread_local int t_lastStatus = 0;
}  // namespace

int LastGdipStatus() { return t_lastStatus; }

namespace gdipx {

void StoreStatus(int status) { t_lastStatus = status; }

}  // namespace gdipx
