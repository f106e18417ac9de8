#pragma once
// The names of the skin settings window's units, each written once: the definition
// (skin_settings_window.cpp) defines the units under them. The window's code reaches its units by id;
// tests reach them by these names.
#include "runtime/forms/unit_name.h"

// The pages, by their tabs' captions, and the strip of tabs over them (its item n shows page n - 1).
inline constexpr forms::UnitName kSkinTabs{"选择夹1"};
inline constexpr int kRecommendedSkinsPage = 0;  // 推荐皮肤
inline constexpr int kColourSkinsPage = 1;       // 颜色皮肤
inline constexpr int kSkinLibraryPage = 2;       // 皮肤库
inline constexpr forms::UnitName kSkinTabStripLabel{"标签1"};
// 推荐皮肤: the thumbnail area with its templates, the marker and the paging labels.
inline constexpr forms::UnitName kSkinThumbnailArea{"图片框3"};
inline constexpr forms::UnitName kSkinThumbnailTemplate{"图片框1"};
inline constexpr forms::UnitName kSkinNameLabelTemplate{"透明标签1"};
inline constexpr forms::UnitName kSkinMarker{"图形按钮1"};
inline constexpr forms::UnitName kSkinNextPageLabel{"标签4"};
inline constexpr forms::UnitName kSkinPrevPageLabel{"标签5"};
inline constexpr forms::UnitName kSkinPageTextLabel{"标签6"};
// 颜色皮肤: the templates of the scheme swatches and of the colour grid, and the fine tuning.
inline constexpr forms::UnitName kSkinSwatchTemplate{"标签7"};
inline constexpr forms::UnitName kSkinGridCellTemplate{"标签8"};
inline constexpr forms::UnitName kSkinTuningGroup{"分组框1"};
inline constexpr forms::UnitName kSkinRedLabel{"标签9"};
inline constexpr forms::UnitName kSkinRedSlider{"滑块条1"};
inline constexpr forms::UnitName kSkinGreenLabel{"标签10"};
inline constexpr forms::UnitName kSkinGreenSlider{"滑块条2"};
inline constexpr forms::UnitName kSkinBlueLabel{"标签11"};
inline constexpr forms::UnitName kSkinBlueSlider{"滑块条3"};
inline constexpr forms::UnitName kSkinSchemeCombo{"组合框1"};
inline constexpr forms::UnitName kSkinPreview{"图片框2"};
inline constexpr forms::UnitName kSkinApplyButton{"按钮1"};
// 皮肤库: the four colours of the chosen skin.
inline constexpr forms::UnitName kSkinTitleColourLabel{"标签2"};
inline constexpr forms::UnitName kSkinTitleColourPicker{"颜色选择器1"};
inline constexpr forms::UnitName kSkinSongColourLabel{"标签3"};
inline constexpr forms::UnitName kSkinSongColourPicker{"颜色选择器2"};
inline constexpr forms::UnitName kSkinTimeColourLabel{"标签12"};
inline constexpr forms::UnitName kSkinTimeColourPicker{"颜色选择器3"};
inline constexpr forms::UnitName kSkinPartColourLabel{"标签13"};
inline constexpr forms::UnitName kSkinPartColourPicker{"颜色选择器4"};
