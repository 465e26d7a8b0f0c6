/*
 * Starts a bundle without widget support, so classes that need widgets fail here.
 */
#include "support/TestRegistry.h"

#include <QtCore/QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return zt::testing::runRegisteredTests(argc, argv, false);
}
