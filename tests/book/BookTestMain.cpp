// The book tests' main: Qt SQL loads its drivers through a QCoreApplication, and the private
// PostgreSQL cluster is stopped before the program ends.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "PostgresCluster.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    booktest::PostgresCluster::shutDown();
    return status;
}
