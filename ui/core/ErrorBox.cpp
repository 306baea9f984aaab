#include "ui/core/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/core/ApplicationTitle.h"

namespace ui {
namespace {

constexpr int kMaxTitleLength = 63;

}  // namespace

void ShowErrorBox(const QString& message)
{
    // Owned by the window that was active, so that the focus goes back to it when the box closes.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle().left(kMaxTitleLength),
                    message + QLatin1Char('.'), QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace ui
