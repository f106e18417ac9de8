#pragma once
// The names of the window properties that tie windows to skin records (read and written through
// window_props.h). The code and its comments speak of them by what they hold (the form-number
// property, the list-index property, ...); the names are what the windows carry, what the tests read,
// and for the text colour what the form runtime (runtime/forms) writes for the skin to read.

// On a skinned form or dialog and on every listed control (except the handed controls) and container:
// the window procedure the skin replaced.
inline constexpr char kPropReplacedProc[] = "Hw_hProc";
// On a form: its form number. On a listed control or container: its index in that list. On a
// navigation bar, group list or tab strip: its index in its own global list.
inline constexpr char kPropListIndex[] = "Hw_lbID";
// On a listed control, overlay scroll bar, container or custom-drawn control: its form's number.
inline constexpr char kPropFormNumber[] = "Hw_FuID";
// The same three for the controls handed to the skin whole (toolbars and controls skinned on request,
// skin/controls/handed_control_record.h), which keep them apart from the others'.
inline constexpr char kPropHandedProc[] = "Kj_hProc";
inline constexpr char kPropHandedListIndex[] = "Kj_lbID";
inline constexpr char kPropHandedFormNumber[] = "Kj_FuID";
// On a control: its text colour (COLORREF), which the form runtime sets.
inline constexpr char kPropTextColour[] = "Kj_Ztys";
// On a list box while it draws its items for the skin to lay over its background: the colour of its
// text plus one. Its items' background is then the colour key.
inline constexpr char kPropKeyedListText[] = "Kj_Lbys";
// On a control: the brush answered to WM_CTLCOLOR* and the bitmap under it.
inline constexpr char kPropCtlColourBrush[] = "Kj_dxjb";
inline constexpr char kPropCtlColourBitmap[] = "Kj_wtjb";
// On a skinned toolbar the same name holds its image list (TB_GETIMAGELIST), which stays the toolbar's.
inline constexpr char kPropToolbarImages[] = "Kj_wtjb";
// On a form: the menu handle given to it by the skin's popup-menu service.
inline constexpr char kPropFormMenu[] = "Ck_cdjb";
// On a form or dialog: the bitmap frameDc held before the frame bitmap, and the frame bitmap.
inline constexpr char kPropFramePrevBitmap[] = "Ck_Ycjdx";
inline constexpr char kPropFrameBitmap[] = "Ck_wtjbdx";
// On a drawing board: its index in g_skinCanvases; 1 when it hosts child controls; its background
// memory context (what lies behind its children, in its window coordinates).
inline constexpr char kPropCanvasIndex[] = "Wxk_LBID";
inline constexpr char kPropCanvasHostsChildren[] = "Wxk_Zpf";
inline constexpr char kPropCanvasBackgroundDc[] = "Wxk_Cj";
// On a drawing board: the window procedure the board replaced.
inline constexpr char kPropCanvasProc[] = "Wxk_hProc";
// On a container or board inside a hosting drawing board: that host's window.
inline constexpr char kPropHostCanvas[] = "Mb_zpf";
// On an overlay scroll bar: the box or list whose native bar it lies over.
inline constexpr char kPropOverlayOwner[] = "Mngd_zct";
// On a window carrying a custom-drawn scroll bar (its own, or the host of an embedded one): the bar's
// index in g_scrollBars and the window procedure the bar replaced.
inline constexpr char kPropScrollBarIndex[] = "Hw_GdID";
inline constexpr char kPropScrollBarProc[] = "Hw_GdHproc";
