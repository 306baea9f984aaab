#pragma once
// What the planner tests share: typing into a tab's fields as a racer does, reading a result back
// as a number, the unit choice reset in the test's own settings, and the real program's answer
// to the same question on its command line.
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "calc/NumberText.h"
#include "ui/book/UnitChoice.h"

namespace plannertest {

// The settings go to a folder of this test run's own, apart from every other test running at the
// same time, and each test starts in imperial units.
inline void startWithImperialUnits()
{
    static const QTemporaryDir settings;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication::setOrganizationName(QStringLiteral("pitwise-tests"));
    QApplication::setApplicationName(QStringLiteral("planner"));
    QSettings(QSettings::UserScope, QStringLiteral("Pitwise"), QStringLiteral("Pitwise"))
        .remove(QStringLiteral("planner/units"));
}

template <typename T> T* child(QWidget* tab, const QString& name)
{
    T* found = tab->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Replaces a field's text by typing: select all, then each key, then Return, which ends the edit
// as leaving the field does.
inline void typeInto(QWidget* tab, const QString& name, const QString& text)
{
    QWidget* field = tab->findChild<QWidget*>(name);
    if (!field)
        qFatal("no field %s", qPrintable(name));
    if (auto* spin = qobject_cast<QSpinBox*>(field))
        field = spin->findChild<QLineEdit*>();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

inline QString textOf(QWidget* tab, const QString& name)
{
    return child<QLineEdit>(tab, name)->text();
}

// A result's number; a text that is no number fails the test.
inline double numberOf(QWidget* tab, const QString& name)
{
    const QString text = textOf(tab, name);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        qFatal("%s shows %s, not a number", qPrintable(name), qPrintable(text));
    return value;
}

// The shown text agrees with the exact value when it is that value rounded to its decimals.
inline bool agrees(const QString& shown, double exact)
{
    bool ok = false;
    const double value = shown.toDouble(&ok);
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    return ok && std::abs(value - exact) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// The real program's JSON answer.
inline QJsonObject commandLine(const QStringList& arguments)
{
    QProcess program;
    program.start(QStringLiteral(PITWISE_PROGRAM), arguments + QStringList{"--format", "json"});
    if (!program.waitForFinished(30000) || program.exitCode() != 0)
        qFatal("pitwise %s failed: %s", qPrintable(arguments.join(' ')),
               program.readAllStandardError().constData());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(program.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("pitwise %s: not one JSON object", qPrintable(arguments.join(' ')));
    return document.object();
}

}  // namespace plannertest

// A shown text against the command line's number, with both in the failure message.
#define COMPARE_SHOWN(shown, exact)                                                                \
    do {                                                                                           \
        const QString shownText = (shown);                                                         \
        const double exactValue = (exact);                                                         \
        if (!plannertest::agrees(shownText, exactValue))                                           \
            QFAIL(qPrintable(QStringLiteral("shown %1, command line %2 (%3)")                      \
                                 .arg(shownText)                                                   \
                                 .arg(exactValue, 0, 'g', 17)                                      \
                                 .arg(QStringLiteral(#shown))));                                   \
    } while (false)
