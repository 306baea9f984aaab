#include "ui/core/ApplicationTitle.h"

#include <QObject>

#include "ui/core/OwnedByApplication.h"

namespace ui {
namespace {

class TitleHolder : public QObject {
public:
    explicit TitleHolder(QObject* parent) : QObject(parent) {}

    QString title;
};

}  // namespace

// Not Qt's application display name: under X11 Qt appends that to every other window's caption.
QString ApplicationTitle() { return OwnedByApplication<TitleHolder>().title; }

void SetApplicationTitle(const QString& title) { OwnedByApplication<TitleHolder>().title = title; }

}  // namespace ui
