// The object card's Zones, Groups and Users tabs on the double's demo objects, under each notice
// of the configuration (armed bank, offline warehouse, sleeping store room of unknown state) and
// with none (the disarmed pharmacy), as the installation engineer sees them, in Russian, Kazakh
// and English, at 1280×800 and in the smallest window the console allows. Each shot is checked
// to fit. With SHOTS naming a folder, each is also written there as
// config-tab-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ConfigTabsShotsTest
#include "app/UiChoicesNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/devices/widgets/config/ConfigLockNotice.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeUrlOpener.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace config_tab_shots {

// What a shot shows: the demo object, the tab opened on it, and whether a notice shows.
struct ConfigTabShot
{
    const char* name;
    const char* objectId;
    ObjectTabKind tab;
    bool notice;
    // Who looks: the engineer unless named, or an operator without the right to configure.
    const char* login = nullptr;
};

const ConfigTabShot kConfigShots[] = {
    {"disarmed-zones", "n-20", ObjectTabKind::zones, false},
    {"disarmed-groups", "n-20", ObjectTabKind::partitions, false},
    {"disarmed-users", "n-20", ObjectTabKind::users, false},
    {"armed-zones", "h-10", ObjectTabKind::zones, true},
    {"armed-groups", "h-10", ObjectTabKind::partitions, true},
    {"armed-users", "h-10", ObjectTabKind::users, true},
    {"offline-zones", "h-30", ObjectTabKind::zones, true},
    {"offline-groups", "h-30", ObjectTabKind::partitions, true},
    {"offline-users", "h-30", ObjectTabKind::users, true},
    {"unknown-state-zones", "v-21", ObjectTabKind::zones, true},
    {"operator-zones", "n-20", ObjectTabKind::zones, false, "operator"},
    {"operator-groups", "n-20", ObjectTabKind::partitions, false, "operator"},
};

} // namespace config_tab_shots

using namespace config_tab_shots;

class ConfigTabsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One signed-in engineer for every shot (and one operator for theirs): each shot makes a
    // card of its own over it.
    void initTestCase()
    {
        m_session = signIn(kInstaller);
        QVERIFY(m_session);
    }
    void cleanupTestCase()
    {
        m_session.reset();
        m_operator.reset();
    }

    void theTab_data()
    {
        addShotRowsIndexed(0, int(std::size(kConfigShots)),
                           [](int shot) { return kConfigShots[shot].name; });
    }
    void theTab()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const ConfigTabShot& what = kConfigShots[shot];
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        if (what.login && !m_operator) {
            m_operator = signIn(kOperator);
            QVERIFY(m_operator);
        }
        SignedIn& session = what.login ? *m_operator : *m_session;
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : list.state().items) {
            if (item.id == QLatin1String(what.objectId))
                object = item;
        }
        QVERIFY(object);
        list.selectObject(*object);
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == what.tab)
                position = i;
        }
        QVERIFY(position >= 0);
        chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), object->id, position);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *session.scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        QCOMPARE(card->shownKind(), what.tab);
        auto* screen = dynamic_cast<DeviceConfigScreen*>(card->content());
        QVERIFY(screen);
        QVERIFY(awaitUntil([&] {
            return screen->view() == DeviceConfigScreen::View::records && !screen->isBusy();
        }));
        QTest::qWait(100);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(window.size(), size);
        // The notice follows the device's state, which may come after the records.
        QTRY_COMPARE(bool(screen->notice()), what.notice);
        QVERIFY(fitsIn(*card->content(), window));
        if (screen->notice())
            QVERIFY(fitsIn(*screen->notice(), window));
        QVERIFY(fitsIn(*screen->refreshButton(), window));
        QVERIFY(saveShot(window,
                         QStringLiteral("config-tab-") + what.name + u'-' + variant + u'-' + lang));
    }

private:
    static std::unique_ptr<SignedIn> signIn(const QString& login)
    {
        auto session = std::make_unique<SignedIn>(SignedInOptions{
            .login = login,
            .overrides = {urlOpenerProvider.overrideWithValue(std::make_shared<FakeUrlOpener>())}});
        if (!await(session->scope->notifier(objectsListProvider).loadObjectsList()))
            return nullptr;
        QTest::qWait(20);
        return session;
    }

    std::unique_ptr<SignedIn> m_session;
    std::unique_ptr<SignedIn> m_operator;
};

ZT_WIDGET_TEST_MAIN(ConfigTabsShotsTest)
#include "ConfigTabsShotsTest.moc"
