/*
 * Keeps the bundle's test classes in a map by name and runs one or all of them. Registration
 * happens while statics are initialised, before main calls runRegisteredTests. Every run goes
 * through runOne, which makes a fresh object and hands it to Qt Test.
 */
#include "support/TestRegistry.h"

#include "l10n/AppTexts.h"

#include <QtCore/QStandardPaths>
#include <QtTest/QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace zt::testing {

namespace {

struct RegisteredTest
{
    bool needsWidgets = false;
    TestFactory factory;
};

// Built on first use, because the registering statics sit in other source files whose
// initialisation order is not fixed.
std::map<std::string, RegisteredTest>& registry()
{
    static std::map<std::string, RegisteredTest> tests;
    return tests;
}

int runOne(const std::string& name, const RegisteredTest& test, bool hasWidgets,
           std::vector<char*> args)
{
    if (test.needsWidgets && !hasWidgets) {
        std::fprintf(stderr, "%s shows widgets but its bundle has no widget application\n",
                     name.c_str());
        return 1;
    }
    // Each class starts in the console's default language, whatever the one before it left.
    setCurrentTexts(AppTextsRu);
    const auto object = test.factory();
    return QTest::qExec(object.get(), int(args.size()), args.data());
}

} // namespace

bool registerTest(const char* name, bool needsWidgets, TestFactory factory)
{
    registry()[name] = RegisteredTest{needsWidgets, std::move(factory)};
    return true;
}

int runRegisteredTests(int argc, char** argv, bool hasWidgets)
{
    // Qt's test paths, so that nothing touches the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    const auto& tests = registry();
    // A leading dash means a Qt Test option, so the whole bundle runs.
    if (argc > 1 && argv[1][0] != '-') {
        const auto found = tests.find(argv[1]);
        if (found == tests.end()) {
            std::fprintf(stderr, "No test class %s in this bundle; it has:\n", argv[1]);
            for (const auto& [name, test] : tests)
                std::fprintf(stderr, "  %s\n", name.c_str());
            return 2;
        }
        // Drops the class name: "bundle FooTest -v2" reaches Qt Test as "bundle -v2".
        std::vector<char*> args{argv[0]};
        args.insert(args.end(), argv + 2, argv + argc);
        return runOne(found->first, found->second, hasWidgets, args);
    }
    int failed = 0;
    for (const auto& [name, test] : tests) {
        std::vector<char*> args(argv, argv + argc);
        // Counts failed classes: three failing functions in one class add 1.
        failed += runOne(name, test, hasWidgets, args) != 0;
    }
    return failed;
}

} // namespace zt::testing
