/*
 * Words a failed save for display, passing both the path and any folder its reason names through
 * the same shortening.
 */
#include "ui/core/SaveFailureText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace ui {

QString ShownPath(const QString& path)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() / 2 : 480;
    return QFontMetrics(QApplication::font("QMessageBox"))
        .elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, width);
}

QString SaveFailureText(const QString& what, const files::SaveFailure& failure)
{
    // The folder a reason names is the path's own, shortened the same way.
    const QString folder = QFileInfo(failure.path).path();
    QString reason = failure.reason;
    // The trailing space ends the match at the folder's full name: with "/tmp/a", the words "the
    // folder /tmp/ab " stay untouched.
    reason.replace(QStringLiteral("the folder %1 ").arg(folder),
                   QStringLiteral("the folder %1 ").arg(ShownPath(folder)));
    // One arg call fills all three places in a single pass, so a "%3" inside a path is not itself
    // replaced.
    return QStringLiteral("%1 '%2': %3").arg(what, ShownPath(failure.path), reason);
}

}  // namespace ui
