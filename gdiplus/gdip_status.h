#pragma once
// The GDI+ status the object layer keeps: one per thread, so that a worker's failures never show in
// the UI thread's results.

// GDI+ status of the latest flat call this layer made on the calling thread (0 Ok, 2 InvalidParameter).
int LastGdipStatus();

namespace gdipx {

// Stores the status as the thread's last status.
void StoreStatus(int status);

}  // namespace gdipx
