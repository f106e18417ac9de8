#pragma once
// The system's window class names that several control families look for, and the colour a family
// paints where a picture is to show through (its colour key).
#include <windows.h>

inline constexpr char kComboClass[] = "ComboBox";
inline constexpr char kEditClass[] = "Edit";
inline constexpr char kListViewClass[] = "SysListView32";
inline constexpr COLORREF kColourKey = 0xFF00FF;
