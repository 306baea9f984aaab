#pragma once
// What the main window asks of every page of its notebook, and nothing more: a page owns its
// controls and handlers and is handed what it needs when it is made. A page that has nothing to
// do for one of the calls leaves it empty.
//   page->relayout(scale);                  the window's screen rule changed the layout factor
//   page->applyWindowFont({13, 13});        the window's font steps (FormCreate, a relayout)
//   page->recalculate();                    the window is shown (FormShow), or the page is built
//                                           while it is
//   page->firstTabStop()->setFocus();       the page is shown with the focus in the notebook
#include <QWidget>

#include "ui/design/DesignScale.h"

namespace ui {

// The window's 10-point font as the pages take it, in pixels: at the layout's scale, and at the
// screen's resolution alone for what does not grow with the window (the chart's cells).
struct WindowFontSizes {
    int scaled = 0;
    int unscaled = 0;
};

class NotebookPage : public QWidget {
public:
    using QWidget::QWidget;

    virtual void relayout(const DesignScale& scale) = 0;
    virtual void applyWindowFont(const WindowFontSizes& sizes) = 0;
    virtual void recalculate() = 0;
    virtual QWidget* firstTabStop() const = 0;
};

}  // namespace ui
