/*
 * Checks that the company's monitoring settings page and the monitoring preferences stay in step,
 * in both directions. Each test signs a dispatcher in, then builds and shows the page on that
 * session's scope. The alert sound is changed through the preferences' notifier and read back from
 * the row's subtitle, while the switch is flipped on the page and read back from the preferences.
 * The shared scope is what carries a change from one side to the other.
 */
#include "areas/monitoring/widgets/company/CompanyMonitoringPage.h"

#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/widgets/policies/IncidentRulesCard.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "kit/components/SettingsNavRow.h"
#include "kit/components/SettingsSwitchRow.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

class CompanyMonitoringPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The alert sound's row names the sound as the preferences hold it, at once.
    void theAlertSoundRowFollowsThePreferences_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a built-in sound") << "sound_10"
                                          << "Sound 10";
        QTest::newRow("a Windows path") << "C:\\Sounds\\bell.wav"
                                        << "bell.wav";
        // The name starts after the last separator of either kind: a cut at the last backslash
        // alone would leave "alarms/siren.mp3" here.
        QTest::newRow("mixed separators") << "/home/op\\alarms/siren.mp3"
                                          << "siren.mp3";
    }
    void theAlertSoundRowFollowsThePreferences()
    {
        QFETCH(QString, sound);
        QFETCH(QString, shown);
        SignedIn console({.login = kDispatcher});
        QWidget window;
        window.resize(1280, 800);
        auto* page = new CompanyMonitoringPage(*console.scope, &window);
        page->resize(window.size());
        window.show();
        QCOMPARE(page->alertSoundRow()->subtitle()->text(), QStringLiteral("Sound 1"));
        console.scope->notifier(monitoringPrefsProvider).selectAlarmSound(sound);
        // A plain compare, not a retrying one: the row must have changed by the time
        // selectAlarmSound() returns, with no turn of the event loop between.
        QCOMPARE(page->alertSoundRow()->subtitle()->text(), shown);
        QTRY_COMPARE(page->rulesCard()->showing(), IncidentRulesCard::Showing::groups);
    }

    // The Vesta Desktop switch is stored the moment it is flipped; a custom sound removed
    // while it was the alert sound reads "Sound 1" again.
    void theSwitchAndARemovedSound()
    {
        SignedIn console({.login = kDispatcher});
        QWidget window;
        auto* page = new CompanyMonitoringPage(*console.scope, &window);
        window.show();
        ToggleSwitch* vesta = page->vestaDesktopRow()->toggle();
        QVERIFY(vesta->isChecked());
        vesta->toggle();
        QVERIFY(!console.scope->read(monitoringPrefsProvider).vestaDesktopHandling);
        auto& prefs = console.scope->notifier(monitoringPrefsProvider);
        // With ".wav" the file name is 4004 characters, too long for the row, so its text has to
        // be cut with an ellipsis, U+2026.
        const QString path = QStringLiteral("/tmp/sounds/") + QString(4000, u'x') + ".wav";
        QVERIFY(prefs.addCustomSound(path));
        prefs.selectAlarmSound(path);
        QVERIFY(page->alertSoundRow()->subtitle()->text().contains(QChar(0x2026)));
        prefs.removeCustomSound(path);
        QCOMPARE(page->alertSoundRow()->subtitle()->text(), QStringLiteral("Sound 1"));
    }
};

ZT_WIDGET_TEST_MAIN(CompanyMonitoringPageTest)
#include "CompanyMonitoringPageTest.moc"
