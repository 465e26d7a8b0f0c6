#pragma once

#include <QtCore/QObject>

#include <functional>
#include <memory>

namespace zt::testing {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Adds a test class to the bundle it is linked into; returns true so that a static can hold it.
bool registerTest(const char* name, bool needsWidgets, TestFactory factory);

// Runs the test class named by argv[1] with the rest of the arguments as Qt Test's own, or every
// class of the bundle in turn when no name is given. hasWidgets says whether the application
// object the caller made can show widgets.
int runRegisteredTests(int argc, char** argv, bool hasWidgets);

} // namespace zt::testing
