// The control tab in the object card on the double's demo objects: a hub, a device object and a
// virtual object, online, offline, asleep and in an exit delay, and a refusal to arm told in a
// toast, in Russian, Kazakh and English, at 1280×800 and in the smallest window the console
// allows; the tiles closed to an operator without the arm privilege and to a read-only operator,
// each with one tile's hint shown; the demo objects as the double keeps them (the disarmed
// pharmacy for an owner, with its lock card; the armed bank hub with the alarm tile's hint; the
// offline warehouse; the store room's partition for an owner, with the lock of its partition);
// and the tab alone in a space so narrow that its scale stops
// at its floor. Each shot is checked to fit. With SHOTS naming a folder, each is also written
// there as control-tab-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ControlTabShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/CommandTileButton.h"
#include "areas/objects/widgets/card/DeviceLockPanel.h"
#include "areas/objects/widgets/card/ObjectCardTabContent.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/ObjectControlTab.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

#include <map>
#include <memory>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace controlshots {

struct ControlShot
{
    const char* name;
    MonitoredObjectType type;
    const char* status;
    bool sleeping;
    // Arms the device against a refusal naming zones, for its toast.
    bool refusal;
};

const ControlShot kControlShots[] = {
    {"hub", MonitoredObjectType::hub, "DISARMED", false, false},
    {"noda", MonitoredObjectType::noda, "ARMED", false, false},
    {"noda-offline", MonitoredObjectType::noda, "OFFLINE", false, false},
    {"noda-sleeping", MonitoredObjectType::noda, "DISARMED", true, false},
    {"virtual-exit-delay", MonitoredObjectType::virtual_, "EXIT_DELAY", false, false},
    {"noda-not-ready", MonitoredObjectType::noda, "DISARMED", false, true},
};

// An operator to whom some tiles are closed, on a disarmed object of the kind.
struct LimitedShot
{
    const char* name;
    const QString* login;
    MonitoredObjectType type;
    // The commands whose tiles stay closed, each with the reason as its hint.
    QStringList closed;
    // The tile whose hint the shot shows.
    const char* hinted;
};

const QStringList kEveryCommand{"alarm", "arm", "disarm", "stay", "sleep"};

const LimitedShot kLimitedShots[] = {
    {"noarm-noda", &kWithoutArm, MonitoredObjectType::noda, {"arm", "stay"}, "arm"},
    {"noarm-hub-alarm", &kWithoutArm, MonitoredObjectType::hub, {"alarm", "arm", "stay"}, "alarm"},
    {"noarm-hub-stay", &kWithoutArm, MonitoredObjectType::hub, {"alarm", "arm", "stay"}, "stay"},
    {"readonly-noda", &kReadonlyOperator, MonitoredObjectType::noda, kEveryCommand, "sleep"},
    {"readonly-hub", &kReadonlyOperator, MonitoredObjectType::hub, kEveryCommand, "alarm"},
};

// A demo object as the double keeps it, for an account.
struct DemoObjectShot
{
    const char* name;
    const QString* login;
    const char* objectId;
    // The tile whose hint the shot shows, or none.
    const char* hinted;
    bool lockCard;
    bool offline;
    // Woken for the shot: a sleeping object shows its sleep, not what lies under it.
    bool woken;
};

const DemoObjectShot kDemoObjectShots[] = {
    {"pharmacy-owner", &kDispatcher, "n-20", nullptr, true, false, false},
    {"bank-hub-alarm-hint", &kOperator, "h-10", "alarm", false, false, false},
    // The demo puts the warehouse to sleep for its renovation; awake it shows the offline line.
    {"warehouse-offline", &kOperator, "h-30", nullptr, false, true, true},
    // The store room sleeps for its stocktaking, as the demo keeps it.
    {"store-room-owner", &kDispatcher, "v-21", nullptr, true, false, false},
};

// The object of that id in the list as the double gave it.
std::optional<MonitoredObject> listedObject(SignedIn& session, const QString& id)
{
    for (const MonitoredObject& item : session.scope->read(objectsListProvider).items) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}

// The first object of the list of that kind with a device, in the status given.
std::optional<MonitoredObject> demoObject(SignedIn& session, MonitoredObjectType type,
                                          const char* status, bool sleeping)
{
    for (const MonitoredObject& item : session.scope->read(objectsListProvider).items) {
        if (item.type != type || item.techId.isEmpty())
            continue;
        MonitoredObject object = item;
        object.raw.insert("status", QString::fromLatin1(status));
        object.raw.remove("sleepUntil");
        if (sleeping)
            object.raw.insert("sleepUntil", "4102444800");
        return object;
    }
    return std::nullopt;
}

// The shown tooltip, a window of its own; null when none shows.
QLabel* shownTip()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            return qobject_cast<QLabel*>(top);
    }
    return nullptr;
}

} // namespace controlshots

using namespace controlshots;

class ControlTabShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_session = std::make_unique<SignedIn>();
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
        for (const QString& login : {kWithoutArm, kReadonlyOperator, kDispatcher}) {
            auto session = std::make_unique<SignedIn>(SignedInOptions{.login = login});
            // Until the privileges load every check passes, and no tile would be closed.
            QVERIFY(awaitUntil([&] { return session->scope->read(privilegesProvider).loaded; }));
            QVERIFY(await(session->scope->notifier(objectsListProvider).loadObjectsList()));
            m_limited.emplace(login, std::move(session));
        }
    }
    void cleanupTestCase()
    {
        m_limited.clear();
        m_session.reset();
    }

    void theTab_data()
    {
        addShotRowsIndexed(0, int(std::size(kControlShots)),
                           [](int shot) { return kControlShots[shot].name; });
    }
    void theTab()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const ControlShot& what = kControlShots[shot];
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn& session = *m_session;
        std::optional<MonitoredObject> object =
            demoObject(session, what.type, what.status, what.sleeping);
        QVERIFY(object);
        QWidget* content = nullptr;
        ObjectControlTab* tab = openControlTab(session, *object, window, size, content);
        QVERIFY(tab);
        if (what.refusal) {
            session.service.server().enqueue(
                "POST", "/api/v1/noda/" + object->techId + "/arm",
                CannedReply::json(
                    409, QJsonObject{{"data", QJsonObject{{"zoneDetails",
                                                           QJsonArray{QJsonObject{
                                                               {"zoneNum", 3}, {"name", "Hall"}}}},
                                                          {"zones", QJsonArray{3, 5}}}}}));
            tab->runArmingCommand("arm");
            QTRY_COMPARE(ToastEntry::toastsOn(&window).size(), 1);
        }
        QTest::qWait(100);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*content, window));
        for (const char* command : {"alarm", "arm", "disarm", "stay", "sleep"})
            QVERIFY(fitsIn(*tab->tileButton(command), window));
        QVERIFY(saveShot(window, QStringLiteral("control-tab-") + what.name + u'-' + variant +
                                     u'-' + lang));
    }

    void theTabOfALimitedOperator_data()
    {
        addShotRowsIndexed(0, int(std::size(kLimitedShots)),
                           [](int shot) { return kLimitedShots[shot].name; });
    }
    void theTabOfALimitedOperator()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const LimitedShot& what = kLimitedShots[shot];
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn& session = *m_limited.at(*what.login);
        std::optional<MonitoredObject> object = demoObject(session, what.type, "DISARMED", false);
        QVERIFY(object);
        QWidget* content = nullptr;
        ObjectControlTab* tab = openControlTab(session, *object, window, size, content);
        QVERIFY(tab);
        QTest::qWait(100);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*content, window));
        // The double's account, not a default, closes the tiles: each closed one says why.
        for (const ControlTile& tile : tab->tiles()) {
            QVERIFY(fitsIn(*tab->tileButton(tile.command), window));
            const bool closed = what.closed.contains(tile.command);
            QVERIFY2(tile.enabled != closed, qPrintable(tile.command));
            QVERIFY2(!closed || !tab->tileButton(tile.command)->toolTip().isEmpty(),
                     qPrintable(tile.command));
        }
        // The hint where a pointer resting on the tile shows it: under the pointer, inside the
        // window and readable in full.
        CommandTileButton* hinted = tab->tileButton(QString::fromLatin1(what.hinted));
        QVERIFY(hinted);
        QPixmap picture = window.grab();
        QToolTip::showText(hinted->mapToGlobal(hinted->rect().center()), hinted->toolTip(), hinted);
        QVERIFY(awaitUntil([] { return shownTip() != nullptr; }));
        QLabel* tip = shownTip();
        QCOMPARE(tip->text(), hinted->toolTip());
        QVERIFY(window.geometry().contains(tip->geometry()));
        drawPopups(picture, window, "QTipLabel");
        QToolTip::hideText();
        setCurrentTexts(AppTextsRu);
        QVERIFY(saveShot(picture, QStringLiteral("control-tab-") + what.name + u'-' + variant +
                                      u'-' + lang));
    }

    void theDemoObjectsAsTheyAre_data()
    {
        addShotRowsIndexed(0, int(std::size(kDemoObjectShots)),
                           [](int shot) { return kDemoObjectShots[shot].name; });
    }
    void theDemoObjectsAsTheyAre()
    {
        QFETCH(int, shot);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        const DemoObjectShot& what = kDemoObjectShots[shot];
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn& session = *what.login == kOperator ? *m_session : *m_limited.at(*what.login);
        std::optional<MonitoredObject> object =
            listedObject(session, QString::fromLatin1(what.objectId));
        QVERIFY(object);
        if (what.woken)
            object->raw.remove("sleepUntil");
        QWidget* content = nullptr;
        ObjectControlTab* tab = openControlTab(session, *object, window, size, content);
        QVERIFY(tab);
        auto* lock = dynamic_cast<DeviceLockPanel*>(tab->lockCard());
        QCOMPARE(bool(lock), what.lockCard);
        if (lock) {
            QVERIFY(awaitUntil([lock] { return !lock->isLoading(); }));
            QVERIFY(lock->isVisible());
        }
        QTest::qWait(100);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*content, window));
        QCOMPARE(tab->offlineNotice()->isVisible(), what.offline);
        for (const char* command : {"alarm", "arm", "disarm", "stay", "sleep"})
            QVERIFY(fitsIn(*tab->tileButton(command), window));
        QPixmap picture = window.grab();
        if (what.hinted) {
            CommandTileButton* hinted = tab->tileButton(QString::fromLatin1(what.hinted));
            QVERIFY(hinted && !hinted->toolTip().isEmpty());
            QToolTip::showText(hinted->mapToGlobal(hinted->rect().center()), hinted->toolTip(),
                               hinted);
            QVERIFY(awaitUntil([] { return shownTip() != nullptr; }));
            QCOMPARE(shownTip()->text(), hinted->toolTip());
            QVERIFY(window.geometry().contains(shownTip()->geometry()));
            drawPopups(picture, window, "QTipLabel");
            QToolTip::hideText();
        }
        setCurrentTexts(AppTextsRu);
        QVERIFY(saveShot(picture, QStringLiteral("control-tab-") + what.name + u'-' + variant +
                                      u'-' + lang));
    }

    void theTabAtItsSmallestScale_data() { addShotRows({{"clamped", {420, 520}}}); }
    void theTabAtItsSmallestScale()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        QWidget window;
        paintAsPage(window);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const MonitoredObject object = m_session->scope->read(objectsListProvider).items.value(0);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* tab = new ObjectControlTab(*m_session->scope, object, nullptr, &window);
        column->addWidget(tab);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        QTest::qWait(50);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(tab->scale(), 0.55);
        for (const char* command : {"alarm", "arm", "disarm", "stay", "sleep"})
            QVERIFY(fitsIn(*tab->tileButton(command), window));
        QVERIFY(saveShot(window, QStringLiteral("control-tab-") + variant + u'-' + lang));
    }

private:
    // The object card on the control tab, or the tab alone for a virtual object, whose card has
    // none; content is what must fit the window.
    ObjectControlTab* openControlTab(SignedIn& session, const MonitoredObject& object,
                                     QWidget& window, QSize size, QWidget*& content)
    {
        const QList<ObjectCardTab> tabs = visibleTabs(object.type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::control)
                position = i;
        }
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        if (position < 0) {
            // Built as the card builds its control tab: an owner gets the lock card.
            auto* tab = dynamic_cast<ObjectControlTab*>(
                buildObjectCardTab(*session.scope, ObjectTabKind::control, object, &window));
            column->addWidget(tab);
            window.resize(size);
            window.show();
            QApplication::processEvents();
            content = tab;
            return tab;
        }
        chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), object.id, position);
        auto* card = new ObjectCardView(
            *session.scope, object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        if (card->shownKind() != ObjectTabKind::control)
            return nullptr;
        content = card->content();
        return dynamic_cast<ObjectControlTab*>(card->content());
    }

    std::unique_ptr<SignedIn> m_session;
    // The accounts to whom some tiles are closed, each signed in once.
    std::map<QString, std::unique_ptr<SignedIn>> m_limited;
};

ZT_WIDGET_TEST_MAIN(ControlTabShotsTest)
#include "ControlTabShotsTest.moc"
