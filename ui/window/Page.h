#pragma once
// The pages of the main window's notebook, in the notebook's order: what the window, its tests and
// anything that shows a page name them by.
//   TfGear::notebookPage(Page::Chart)   -> the chart page, built if it was not yet
//   TfGear::page() == Page::Gear        -> at start

namespace ui {

enum class Page { Weight = 0, Chart = 1, Gear = 2 };

inline constexpr int kPageCount = 3;

// The notebook index of a page.
constexpr int IndexOf(Page page) { return static_cast<int>(page); }

}  // namespace ui
