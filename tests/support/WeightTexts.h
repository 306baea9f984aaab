#pragma once
// The five result texts of the weight page, read together and compared together, so that a
// failure shows all of them:
//   QCOMPARE(ShownWeights(window), (WeightTexts{"300", "40", "60", "50", "50"}));
#include <QMetaType>
#include <QString>
#include <QtTest>

#include "tests/support/Controls.h"

struct WeightTexts {
    QString total, front, rear, cross, left;

    friend bool operator==(const WeightTexts&, const WeightTexts&) = default;
};

Q_DECLARE_METATYPE(WeightTexts)

// What the window or weight page shows now.
template <typename Root> WeightTexts ShownWeights(const Root& root)
{
    return {find::eTotal(root)->text(), find::eFront(root)->text(), find::eRear(root)->text(),
            find::eCross(root)->text(), find::eLeft(root)->text()};
}

// Found by QCOMPARE through the type's own namespace, so a failure prints both sides.
inline char* toString(const WeightTexts& weights)
{
    return QTest::toString(
        QStringLiteral("total %1, front %2, rear %3, cross %4, left %5")
            .arg(weights.total, weights.front, weights.rear, weights.cross, weights.left));
}
