#pragma once
// Where the picture behind a control comes from: its form's frame picture, the background a hosting
// drawing board keeps, and the fill of a registered container. UI thread, or a reader holding a
// SkinRegistryReadGuard.
#include <windows.h>

struct SkinContainerRecord;

// Container `containerNumber` of form `formNumber`; nullptr when either number is out of range.
const SkinContainerRecord* ContainerAt(int formNumber, int containerNumber);

// Whether the container has a fill at all (any colour but 0).
bool HasAnyFill(const SkinContainerRecord* container);
// Whether the container has a fill that the painters which read the colour as a signed number draw:
// they skip the "negative" colours, those with the top bit set. nullptr has none.
bool HasPositiveFill(const SkinContainerRecord* container);

// The painted frame of form `formNumber`; 0 when the number names no form or nothing is painted yet.
HDC FrameDcOf(int formNumber);
// The background a drawing board that hosts child controls keeps for them; 0 when it keeps none.
HDC HostCanvasBackground(HWND host);
