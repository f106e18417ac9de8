#pragma once
// GDI+ lists the system's installed font families the first time a font or a family of them is made:
// it loads every family once to read its metrics, without a lock, so two threads doing it at once race.
// The system's font cache then keeps the last fonts loaded (under Wine the last ten, which hold a CJK
// font file of megabytes mapped) until other fonts take their place.

// Has GDI+ list the installed families, once for the whole run and on one thread at a time (a second
// caller waits for the first), and then loads and drops a few small fonts, so the cache lets the
// listed families go. Every font or family made from the installed fonts comes after this call.
void ListInstalledFamilies();
