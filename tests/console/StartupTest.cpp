/*
 * Runs the console's start-up against a fake window manager and a fake registrar, with preferences
 * in a real file inside a temporary folder. Start-up reports through a callback, so both tests
 * keep an empty optional and wait until it is filled. The fakes note their steps in one shared
 * list, which lets the first test compare the order across them.
 */
#include "console/Startup.h"
#include "app/prefs/PreferenceKeys.h"
#include "l10n/AppTexts.h"
#include "support/FakeWindowManager.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "app/prefs/PreferenceFile.h"

using namespace zt;

namespace {

QStringList g_steps;

class FakeRegistrar : public NotificationRegistrar
{
public:
    bool registerApplication(const QString& appName, ShortcutPolicy policy) override
    {
        g_steps << "notifications.register";
        name = appName;
        // The parameter hides the member of the same name, hence this->.
        this->policy = policy;
        return answer;
    }
    QString name;
    // Differs from the policy the test expects, so the check cannot pass on the initial value.
    ShortcutPolicy policy = ShortcutPolicy::ignore;
    bool answer = true;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { g_steps.clear(); }
    // Start-up switches the global texts, to kk in the first test, and the next test must not
    // inherit that.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void runsTheStepsInOrderWithoutWaitingForTheWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        // Not ru, which is what a damaged store falls back to, so kk in the result shows that the
        // file was read.
        PreferenceFile(path).write({{{prefkeys::locale, QStringLiteral("kk")}}, {}}, nullptr);

        testing::FakeWindowManager window(&g_steps);
        FakeRegistrar registrar;
        registrar.answer = false; // a refused registration does not stop start-up
        PreferenceLoader loader(std::make_shared<PreferenceFile>(path));
        std::optional<StartupResult> started;
        runStartup({window, registrar, loader}, this, [&](const StartupResult& result) {
            g_steps << "ui.start";
            started = result;
        });
        QTRY_VERIFY(started.has_value());

        // The window is not ready yet, as ready() is called further down: "ui.start" comes after
        // the wait has begun, not after it has ended.
        QCOMPARE(g_steps, QStringList({"window.initialise", "notifications.register",
                                       "window.display", "window.wait", "ui.start"}));
        QCOMPARE(registrar.name, QString("Zorvel Travik"));
        QCOMPARE(registrar.policy, ShortcutPolicy::requireCreate);
        QCOMPARE(started->registration.setupSucceeded, false);
        QCOMPARE(started->registration.appName, QString("Zorvel Travik"));
        QCOMPARE(started->locale, AppLocale::kk);
        QCOMPARE(currentTexts().locale(), AppLocale::kk);
        QCOMPARE(window.options.initialSize, QSize(1792, 980));

        window.ready();
        // Skips the five steps compared above.
        QCOMPARE(g_steps.mid(5), QStringList({"window.show", "window.focus"}));
    }

    void damagedStoreStillStartsTheConsoleInRussian()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not json at all");
        file.close();

        testing::FakeWindowManager window(&g_steps);
        FakeRegistrar registrar;
        PreferenceLoader loader(std::make_shared<PreferenceFile>(path));
        std::optional<StartupResult> started;
        // Both must be announced before start-up runs; Qt Test fails the test if an announced
        // message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("starting from default"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as"));
        runStartup({window, registrar, loader}, this,
                   [&](const StartupResult& result) { started = result; });
        QTRY_VERIFY(started.has_value());
        QCOMPARE(started->locale, AppLocale::ru);
        QVERIFY(started->preferences->isPersistent());
        // The unreadable file is set aside under a new name and not lost, and just one such copy
        // is made.
        QCOMPARE(QDir(dir.path()).entryList({"prefs.json.damaged-*"}).size(), 1);
    }
};

ZT_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
