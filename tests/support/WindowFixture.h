#pragma once
// The main window as the tests that build it (or a page of it) by hand set it up: the application
// title start-up gives ("Pitwise", the error box's caption), then a window of its own with the
// decimal mark "." (the windows' and pages' own, unless given another), shown and active, with the
// focus where start-up leaves it, on seEG's text.
//   windowfixture::prepare();
//   window_ = std::make_unique<TfGear>();
//   QVERIFY(windowfixture::showActive(window_.get()));
#include <QString>
#include <QtTest>

#include "tests/support/Controls.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/window/Gear.h"

namespace windowfixture {

inline void prepare() { ui::SetApplicationTitle(QStringLiteral("Pitwise")); }

// False when the window did not become the active one with the focus on seEG.
[[nodiscard]] inline bool showActive(ui::TfGear* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    return QTest::qWaitFor([window] { return find::seEG(window)->editor()->hasFocus(); });
}

}  // namespace windowfixture
