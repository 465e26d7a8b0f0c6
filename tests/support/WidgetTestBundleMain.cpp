/*
 * Starts a bundle with a QApplication, so classes that show widgets can run.
 */
#include "support/TestRegistry.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return zt::testing::runRegisteredTests(argc, argv, true);
}
