#pragma once
// What lives as long as the application and belongs to no window: one object of a kind, created
// on first use as a child of the application, so that it goes with the application (and a test's
// new application starts afresh).
//   auto& stack = OwnedByApplication<HandlerStack>();
// T is a QObject with a constructor taking its parent; it needs no meta-object of its own.
#include <QCoreApplication>
#include <QObject>

namespace ui {

template <typename T> T& OwnedByApplication()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Not findChild: without a meta-object of its own, qobject_cast would take any child.
    for (QObject* child : application->children()) {
        if (auto* existing = dynamic_cast<T*>(child))
            return *existing;
    }
    return *new T(application);
}

}  // namespace ui
