#pragma once
// The record of a navigation bar (nav_bar.h), one per bar in the program-wide list g_navBars, and the
// list's registration with the core (custom_control_lists.h).
#include <windows.h>

#include <string>
#include <vector>

#include "gdiplus/gdip_types.h"
#include "skin/core/record_list.h"
#include "skin/core/skin_callback.h"
#include "skin/core/tooltip.h"
#include "skin/custom/custom_control_lists.h"

// One item of a navigation bar. Its rectangle is the entry of the same number in the bar's itemRects.
struct NavBarItem {
    std::string image;      // picture bytes (any format GDI+ reads); kept only when imagePath is empty
    std::string imagePath;  // a picture or icon file, read on every draw; wins over image
    std::string caption;
    int layout = 0;  // 0 picture above the caption, 1 picture left of it; anything else draws neither
    std::string tipText;  // the item has a tool only when this is not empty
    bool hasDropPart = false;
    bool toggle = false;  // a click flips checked (never in page mode)
    bool checked = false;
    // Page mode: the item opens a window, so every click reaches the click callback, even on the
    // current item; with keepsPage it is no page button at all (the checked item and page stay).
    bool opensWindow = false;
    bool keepsPage = false;
    int splitOffset = 0;  // with a drop part: from the item's left edge to the divider
    int dropWidth = 0;    // with a drop part: its width; 0 none
    HWND pageWindow = nullptr;  // page mode only
    bool disabled = false;
    bool hidden = false;  // its rectangle is empty
    int savedWidth = 0;   // the size before it was hidden
    int savedHeight = 0;
};

// An item whose hover look fades in or out, and the step reached (0..8).
struct NavBarFade {
    int item = 0;
    int step = 0;
};

// Item numbers are 1-based, 0 means none. Numbers kept here are checked against the item count
// wherever they are used.
struct NavBarRecord {
    HWND hwnd = nullptr;
    WNDPROC oldWndProc = nullptr;  // also in kPropReplacedProc
    int itemWidth = 0;   // size of an item added without one
    int itemHeight = 0;
    COLORREF captionColour = 0;
    bool inverseCaptions = false;  // plain captions in the complement of g_skinBaseColour
    COLORREF backColour = 0;       // 0: no fill
    int backAlpha = 255;
    RecordList<NavBarItem> items;
    std::vector<int> separators;  // item numbers after which a separator is drawn
    std::vector<RectF> itemRects;  // client coordinates, one per item
    int mouseItem = 0;  // under the mouse at the last move or press; while the button is down, the pressed one
    int hotItem = 0;
    SkinCallback clickCallback = nullptr;   // (item)
    SkinCallback secondCallback = nullptr;  // (item), a click on the drop part
    int dropWidth = 13;  // given to items with a drop part
    bool dirty = false;  // the next WM_PAINT repaints the whole bar
    bool pageMode = false;
    int selectedItem = 0;
    int currentItem = 0;  // clicked last; in page mode the item whose page shows
    HDC memoryDC = nullptr;  // the finished picture of the bar; 0 before the first full repaint
    ToolTipClass toolTip;    // tool id = item number
    bool haloText = false;   // captions with DrawSkinText
    bool fontSet = false;    // captions with DrawTextGdiPlus
    COLORREF textColour = 0;
    COLORREF haloColour = 0;
    std::string fontName = "宋体";
    int fontSize = 12;
    int vertical = 0;  // 0 items left to right, 1 top to bottom
    NavBarFade fadeIn;
    NavBarFade fadeOut;
    bool mouseInside = false;
    bool buttonDown = false;
    int pressedItem = 0;  // the item the button went down on: only a release over it clicks
    int focusItem = 0;    // the item the keyboard is on; marked while the bar has the focus
};

inline RecordList<NavBarRecord> g_navBars;
inline const CustomControlList<NavBarRecord> g_navBarList{g_navBars};
