#pragma once
// The five result texts of the gear page, read together and compared together, so that a failure
// shows all of them:
//   QCOMPARE(ShownGear(window), (GearTexts{"4.000", "42.969", "33.000", "33.000", "4.000"}));
#include <QMetaType>
#include <QString>
#include <QtTest>

#include "tests/support/Controls.h"

struct GearTexts {
    QString ratio, speed, tire, newTire, newRatio;

    friend bool operator==(const GearTexts&, const GearTexts&) = default;
};

Q_DECLARE_METATYPE(GearTexts)

// What the window or gear page shows now: eRatio, eSpeed, lTC, lNTC and eNewRatio.
template <typename Root> GearTexts ShownGear(const Root& root)
{
    return {find::eRatio(root)->text(), find::eSpeed(root)->text(), find::lTC(root)->text(),
            find::lNTC(root)->text(), find::eNewRatio(root)->text()};
}

// Beside the type rather than in QTest, so that QCOMPARE finds it by the argument's namespace: an
// overload added to QTest after <QtTest> is not seen from inside QTest::qCompare.
inline char* toString(const GearTexts& texts)
{
    return QTest::toString(
        QStringLiteral("ratio %1, speed %2, lTC %3, lNTC %4, new ratio %5")
            .arg(texts.ratio, texts.speed, texts.tire, texts.newTire, texts.newRatio));
}
