#pragma once
// A notebook page on its own, for the tests of what a page does by itself: a window of its own at
// the size the notebook gives it (462 x 314 at design) and in the font the main window hands its
// pages (arial, bold, 10 points), shown and active, so that clicks, keys and the focus reach it as
// they would inside the main window.
//   QVERIFY(pagefixture::showAlone(page.get(), scale));
#include <QApplication>
#include <QFont>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "ui/design/DesignScale.h"

namespace pagefixture {

inline constexpr int kWindowFontPoints = 10;

// False when the page did not become the active window.
[[nodiscard]] inline bool showAlone(QWidget* page, const ui::DesignScale& scale)
{
    page->resize(scale(ui::kDesignPageSize.width()), scale(ui::kDesignPageSize.height()));
    QFont font(QStringLiteral("arial"));
    font.setBold(true);
    font.setPixelSize(scale.pointsToPixels(kWindowFontPoints));
    page->setFont(font);
    page->show();
    QApplication::setActiveWindow(page);
    return QTest::qWaitForWindowActive(page);
}

}  // namespace pagefixture
