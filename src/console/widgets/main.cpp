/*
 * Builds the console process: the Qt application, the main window, the startup steps and the
 * provider scope that hands the Qt implementations to the rest of the program. The startup
 * callback receives the registration and the preferences, turns them into overrides, creates the
 * scope and then shows the console in the window. After the event loop ends, the widget tree is
 * taken down before the scope it reads from.
 */
#include "app/platform/DBusDesktopNotifier.h"
#include "app/platform/DesktopEntryRegistrar.h"
#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceFile.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "console/Startup.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/shell/UpdateShutdownSteps.h"
#include "console/tray/TrayService.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/ConsoleStart.h"
#include "console/widgets/ConsoleTheme.h"
#include "console/widgets/DevelopmentStartRoute.h"
#include "console/widgets/QtAppLifecycle.h"
#include "console/widgets/QtAudioEngine.h"
#include "console/widgets/QtClipboard.h"
#include "console/widgets/QtFileOpenDialog.h"
#include "console/widgets/QtFileSaveDialog.h"
#include "console/widgets/QtGeolocation.h"
#include "console/widgets/QtKeyboardHook.h"
#include "console/widgets/QtTrayIcon.h"
#include "console/widgets/QtUrlOpener.h"
#include "console/widgets/QtWindowManager.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char** argv)
{
    using namespace zt;

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("zorvel-travik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZT_VERSION));
    // The same id goes to Qt, the registrar and the notifier, so that all three name one desktop
    // entry.
    const QString desktopId = QStringLiteral("zorvel-travik");
    QGuiApplication::setDesktopFileName(desktopId);
    QApplication::setFont(consoleFont());

    // Declared out here because the callback fills it and the code after the event loop still
    // needs it.
    std::unique_ptr<ProviderScope> root;
    QMainWindow window;
    prepareConsoleWindow(window);
    auto windowManager = std::make_shared<QtWindowManager>(&window);
    DesktopEntryRegistrar registrar(desktopId, QCoreApplication::applicationFilePath(),
                                    QStringLiteral(":/assets/images/tray_icon.png"));
    PreferenceLoader preferences(std::make_shared<PreferenceFile>(PreferenceFile::defaultPath()));

    runStartup({*windowManager, registrar, preferences}, &app, [&](const StartupResult& started) {
        // The notifier gets a file URL only when the icon is really on disk, otherwise an empty
        // string.
        const QString icon = QFile::exists(registrar.iconPath())
                                 ? QUrl::fromLocalFile(registrar.iconPath()).toString()
                                 : QString();
        auto notifier =
            std::make_shared<DBusDesktopNotifier>(started.registration, desktopId, icon);
        QList<ProviderOverride> overrides{
            preferenceStoreProvider.overrideWithValue(started.preferences),
            windowManagerProvider.overrideWithValue(windowManager),
            appLifecycleProvider.overrideWithValue(std::make_shared<QtAppLifecycle>()),
            audioEngineProvider.overrideWithValue(std::make_shared<QtAudioEngine>()),
            desktopNotifierProvider.overrideWithValue(notifier),
            urlOpenerProvider.overrideWithValue(std::make_shared<QtUrlOpener>()),
            fileOpenDialogProvider.overrideWithValue(std::make_shared<QtFileOpenDialog>(&window)),
            fileSaveDialogProvider.overrideWithValue(std::make_shared<QtFileSaveDialog>(&window)),
            keyboardHookProvider.overrideWithValue(std::make_shared<QtKeyboardHook>()),
            geolocationProvider.overrideWithValue(std::make_shared<QtGeolocation>()),
            clipboardProvider.overrideWithValue(std::make_shared<QtClipboard>()),
            trayServiceProvider.overrideWith(
                [](Ref&) { return std::make_shared<TrayService>(std::make_shared<QtTrayIcon>()); }),
            consoleAreas().routesOverride(),
            consoleAlertsHooksOverride(consoleAlertsDispatch()),
            consoleUpdateShutdownOverride()};
        // The area services must join the list before the scope is built from it on the next line.
        overrides << consoleAreaServices();
        root = std::make_unique<ProviderScope>(overrides);
        showConsoleWhenReady(*root, window, developmentStartRoute(QCoreApplication::arguments()));
    });

    const int code = app.exec();
    // Widgets such as UiScaleHost hold references into the scope and use them in their
    // destructors, so the tree goes first. Taking it out of the window passes the ownership here,
    // and deleting null is harmless if no central widget was set.
    delete window.takeCentralWidget();
    // Reset by hand because locals die in reverse order: the scope would otherwise outlive the
    // window that its window manager and file dialogs point to.
    root.reset();
    return code;
}
