#pragma once

#include "support/TestRegistry.h"

#include <QtTest/QTest>

// A test class joins its folder's test bundle; the bundle's main runs it by name, so that each
// class keeps its own ctest entry.
#define ZT_TEST_MAIN(TestClass) ZT_REGISTER_TEST(TestClass, false)
#define ZT_WIDGET_TEST_MAIN(TestClass) ZT_REGISTER_TEST(TestClass, true)

#define ZT_REGISTER_TEST(TestClass, needsWidgets)                                                  \
    static const bool zt_registered_##TestClass = zt::testing::registerTest(                       \
        #TestClass, needsWidgets, [] { return std::unique_ptr<QObject>(new TestClass); });
