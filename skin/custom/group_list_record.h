#pragma once
// The record of a group list (group_list.h), one per list in the program-wide list g_groupLists, and
// the list's registration with the core (custom_control_lists.h).
#include <windows.h>

#include <string>

#include "skin/core/record_list.h"
#include "skin/core/skin_callback.h"
#include "skin/core/text_colours.h"
#include "skin/custom/custom_control_lists.h"
#include "skin/custom/scroll_bar_object.h"

// An entry of a group-list row. Its rectangle is in client coordinates, scrolled, from the last layout.
struct GroupListChild {
    std::string caption;  // first line; without it no text of the entry is drawn
    std::string tag;      // short text at the top right
    std::string note;     // second line; without it the caption is centred vertically
    std::string picture;  // picture bytes, drawn as a square at the left
    bool hover = false;
    bool selected = false;
    RECT rect = {};
};

// A row of a group list: a header that opens and closes, and its entries (1-based).
struct GroupListRow {
    std::string caption;
    RECT rect = {};  // the header, client coordinates, scrolled
    bool expanded = false;
    bool hover = false;
    bool selected = false;
    RecordList<GroupListChild> children;
};

// Row and entry numbers are 1-based; entry 0 is the row header. The hover, selection and keyboard
// numbers follow their items through inserts and removals and are cleared with them.
struct GroupListRecord {
    WNDPROC oldWndProc = nullptr;  // also in kPropReplacedProc
    HWND hwnd = nullptr;
    HDC memoryDC = nullptr;  // the last finished picture of the whole list; 0 before the first full paint
    bool frameVisible = true;
    int rowHeight = 26;
    int childHeight = 26;
    int backColour = -1;  // COLORREF laid over the background; negative: none
    int backAlpha = 0;
    bool dirty = true;
    SkinScrollBar scrollBar;  // embedded on the list's window
    bool scrollBarShown = false;
    SkinCallback clickCallback = nullptr;     // (row, entry)
    SkinCallback expandCallback = nullptr;    // (row)
    SkinCallback collapseCallback = nullptr;  // (row)
    SkinCallback scrollCallback = nullptr;    // given to the bar
    int marginLeft = 3;  // left and right inset of the items
    int marginTop = 3;   // top and bottom inset
    RecordList<GroupListRow> rows;
    int hoverRow = 0;
    int hoverChild = 0;
    int selectedRow = 0;
    int selectedChild = 0;
    int focusRow = 0;  // the item the keyboard is on, marked while the list has the focus; 0: none yet
    int focusChild = 0;
    COLORREF rowTextColour = 0;
    COLORREF childTextColour = 0;
    COLORREF childNoteColour = 0x808080;
    COLORREF childTagColour = 0;
    bool inverseCaptions = false;  // captions in the complement of g_skinBaseColour
    TextGround backdrop;  // what lies behind the items at the last full paint
    std::string fontName = "宋体";
    int fontSize = 12;
    bool autoRefresh = true;
};

inline RecordList<GroupListRecord> g_groupLists;
inline const CustomControlList<GroupListRecord> g_groupListList{g_groupLists};
