#pragma once

#include "app/LocaleNotifier.h"
#include "app/state/Provider.h"
#include "console/widgets/ConsoleApp.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>

#include <memory>
#include <optional>

namespace zt::testing {

// How the whole console comes up on the double.
struct WholeConsoleOptions
{
    // Who signs in; none leaves the console on its sign-in page.
    std::optional<QString> login = kOperator;
    AppLocale locale = AppLocale::en;
    // Whether the desktop reports the console's window as shown, as a station's desktop does.
    bool windowShown = true;
    // The console keeps its files (the forwarding spool) in a temporary folder of its own.
    bool ownSupportFolder = false;
    // Overrides beyond the console's own tables and routes.
    QList<ProviderOverride> overrides = {};
};

// The whole console over the service double, in a window of a station's screen (1366x768) that
// holds nothing but it. A fixture with state of its own that must exist before the console
// starts builds that state in its constructor and calls start() then; it calls close() in its
// destructor, so that the console goes before that state.
class WholeConsole
{
public:
    WholeConsole() = default;
    explicit WholeConsole(const WholeConsoleOptions& options);
    ~WholeConsole();

    WholeConsole(const WholeConsole&) = delete;
    WholeConsole& operator=(const WholeConsole&) = delete;

    void start(const WholeConsoleOptions& options);
    // Deletes the console and whatever it left for deletion; a second call does nothing.
    void close();

    FakeDesktop desktop;
    ServiceDouble service;
    QTemporaryDir support;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
    ConsoleApp* app = nullptr;
};

} // namespace zt::testing
