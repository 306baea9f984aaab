#pragma once
// The program's controls as a test, a screen reader or an outside script finds them: by their
// objectName under the window or page that holds them. A control that is not there fails the test
// at once, naming it.
//   find::seEG(window)->value()        find::eRatio(page)->text()
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "ui/widgets/Picture.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StringGrid.h"
#include "ui/widgets/TireEdit.h"

namespace find {

inline const QObject* rootOf(const QObject* root) { return root; }
inline const QObject* rootOf(const QObject& root) { return &root; }
template <typename T> const QObject* rootOf(const std::unique_ptr<T>& root) { return root.get(); }

template <typename T, typename Root> T* control(const Root& root, const char* name)
{
    const QObject* parent = rootOf(root);
    T* found = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no control %s under %s", name, parent ? qPrintable(parent->objectName()) : "null");
    return found;
}

#define PITWISE_CONTROL(Type, name)                                                                \
    template <typename Root> Type* name(const Root& root) { return control<Type>(root, #name); }

// The main window's toolbar and notebook.
PITWISE_CONTROL(QWidget, Panel1)
PITWISE_CONTROL(ui::SpeedButton, SpeedButton1)
PITWISE_CONTROL(ui::SpeedButton, sbData)
PITWISE_CONTROL(ui::SpeedButton, sbChart)
PITWISE_CONTROL(ui::SpeedButton, SpeedButton4)
PITWISE_CONTROL(ui::SpeedButton, SpeedButton2)
PITWISE_CONTROL(ui::SpeedButton, spHelp)
PITWISE_CONTROL(QStackedWidget, nbKart)

// The gear page.
PITWISE_CONTROL(ui::Picture, Image1)
PITWISE_CONTROL(ui::SpinEdit, seEG)
PITWISE_CONTROL(ui::SpinEdit, seAG)
PITWISE_CONTROL(ui::SpinEdit, seRPM)
PITWISE_CONTROL(ui::TireEdit, eTC)
PITWISE_CONTROL(ui::SpinButton, sbTC)
PITWISE_CONTROL(QLabel, lTC)
PITWISE_CONTROL(ui::TireEdit, eNTC)
PITWISE_CONTROL(ui::SpinButton, sbNTC)
PITWISE_CONTROL(QLabel, lNTC)
PITWISE_CONTROL(QLineEdit, eRatio)
PITWISE_CONTROL(QLineEdit, eSpeed)
PITWISE_CONTROL(QLineEdit, eNewRatio)

// The chart page.
PITWISE_CONTROL(ui::StringGrid, sgGear)

// The weight page.
PITWISE_CONTROL(ui::Picture, Image2)
PITWISE_CONTROL(ui::SpinEdit, seLFL)
PITWISE_CONTROL(ui::SpinEdit, seRF)
PITWISE_CONTROL(ui::SpinEdit, seLR)
PITWISE_CONTROL(ui::SpinEdit, seRR)
PITWISE_CONTROL(QLabel, Label10)
PITWISE_CONTROL(QLabel, Label19)
PITWISE_CONTROL(QLineEdit, eFront)
PITWISE_CONTROL(QLineEdit, eLeft)
PITWISE_CONTROL(QLineEdit, eCross)
PITWISE_CONTROL(QLineEdit, eRear)
PITWISE_CONTROL(QLineEdit, eTotal)

#undef PITWISE_CONTROL

}  // namespace find
