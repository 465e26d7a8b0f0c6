// The object card on the double's demo objects: a hub, a device object and a virtual object with
// their tab rows, the hub's equipment in each of its three segments, and the security company
// tab, in Russian, Kazakh and English, at 1280×800 and in the smallest window the console allows.
// Each shot is checked to fit: the header, the tab row and the content lie inside the window.
// With SHOTS naming a folder, each is also written there as object-card-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ObjectCardShotsTest
#include "app/UiChoicesNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/objects/MonitoringLink.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/ObjectsKeys.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/ObjectSettingsButton.h"
#include "areas/objects/widgets/card/SecurityCompanyCard.h"
#include "kit/widgets/ApiImage.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace cardshots {

// What a shot shows: the object picked from the demo list, the tab opened on it and, for the
// equipment, its segment.
struct CardShot
{
    const char* name;
    MonitoredObjectType type;
    ObjectTabKind tab;
    const char* segment;
    // The overview: a device of the hub chosen once the card has listed them.
    bool choosesDevice = false;
};

const CardShot kShots[] = {
    {"hub", MonitoredObjectType::hub, ObjectTabKind::control, ""},
    {"noda", MonitoredObjectType::noda, ObjectTabKind::about, ""},
    {"virtual", MonitoredObjectType::virtual_, ObjectTabKind::about, ""},
    {"equipment-devices", MonitoredObjectType::hub, ObjectTabKind::deviceOverview, "devices"},
    {"equipment-rooms", MonitoredObjectType::hub, ObjectTabKind::deviceOverview, "rooms"},
    {"equipment-groups", MonitoredObjectType::hub, ObjectTabKind::deviceOverview, "groups"},
    {"security-company", MonitoredObjectType::noda, ObjectTabKind::securityCompany, ""},
    {"overview-none", MonitoredObjectType::hub, ObjectTabKind::selectedDeviceOverview, ""},
    {"overview-device", MonitoredObjectType::hub, ObjectTabKind::selectedDeviceOverview, "", true},
};

} // namespace cardshots

using namespace cardshots;

class ObjectCardShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One signed-in console for every shot: each shot makes a card of its own over it.
    void initTestCase()
    {
        m_session = std::make_unique<SignedIn>(SignedInOptions{
            .overrides = {urlOpenerProvider.overrideWithValue(std::make_shared<FakeUrlOpener>()),
                          clipboardProvider.overrideWithValue(std::make_shared<FakeClipboard>())}});
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
        m_session->scope->notifier(installerSettingsProvider);
        QTRY_VERIFY(!m_session->service.requestsTo("company/installer-settings").isEmpty());
        QTest::qWait(20);
    }
    void cleanupTestCase() { m_session.reset(); }

    void theCard_data()
    {
        addShotRowsIndexed(0, int(std::size(kShots)), [](int shot) { return kShots[shot].name; });
    }
    void theCard()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const CardShot& what = kShots[shot];
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn& session = *m_session;
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        // A generated object of the kind with its equipment and an active company link.
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : list.state().items) {
            if (item.type != what.type || !item.monitoring ||
                item.monitoring->state != QLatin1StringView("ACTIVE"))
                continue;
            if (what.type == MonitoredObjectType::hub &&
                (item.techId.isEmpty() || !item.raw.contains("groups")))
                continue;
            object = item;
            break;
        }
        QVERIFY(object);
        list.selectObject(*object);
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        int position = 0;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == what.tab)
                position = i;
        }
        chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), object->id, position);
        if (*what.segment)
            session.scope->notifier(uiChoicesProvider)
                .setUiChoice(uichoice::objectDetailEquipment, QString::fromLatin1(what.segment));
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *session.scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        QCOMPARE(card->shownKind(), what.tab);
        if (what.choosesDevice) {
            // The generated hubs list no devices of their own: the hub's own device stands in.
            DeviceCardNotifier& devices = session.scope->notifier(deviceCardProvider);
            QTest::qWait(50);
            if (devices.state().items.isEmpty())
                devices.setItems({deviceListItemFromObject(*object)});
            devices.selectDevice(devices.state().items.first().id);
        } else if (what.tab == ObjectTabKind::selectedDeviceOverview) {
            session.scope->notifier(deviceCardProvider).selectDevice(QString());
        }
        if (auto* company = dynamic_cast<SecurityCompanyCard*>(card->content()))
            QTRY_VERIFY(!company->logo()->isLoading());
        QTest::qWait(100);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*card->header(), window));
        QVERIFY(fitsIn(*card->tabRow(), window));
        QVERIFY(fitsIn(*card->content(), window));
        QVERIFY(card->header()->settingsButton()->isVisible());
        QVERIFY(fitsIn(*card->header()->settingsButton(), window));
        QVERIFY(saveShot(window, QStringLiteral("object-card-") + what.name + u'-' + variant +
                                     u'-' + lang));
    }

private:
    std::unique_ptr<SignedIn> m_session;
};

ZT_WIDGET_TEST_MAIN(ObjectCardShotsTest)
#include "ObjectCardShotsTest.moc"
