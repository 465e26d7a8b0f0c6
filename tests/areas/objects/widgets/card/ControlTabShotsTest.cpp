// The control tab in the object card on the double's demo objects: a hub, a device object and a
// virtual object, online, offline, asleep and in an exit delay, and a refusal to arm told in a
// toast, in Russian, Kazakh and English, at 1280×800 and in the smallest window the console
// allows; and the tab alone in a space so narrow that its scale stops at its floor. Each shot is
// checked to fit. With SHOTS naming a folder, each is also written there as
// control-tab-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ControlTabShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/CommandTileButton.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/ObjectControlTab.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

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
    }
    void cleanupTestCase() { m_session.reset(); }

    void theTab_data()
    {
        QTest::addColumn<int>("shot");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        for (int shot = 0; shot < int(std::size(kControlShots)); ++shot) {
            for (const auto& [code, locale] :
                 {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
                for (const ShotSize& size : {shotAt1280, shotAtSmallest})
                    QTest::addRow("%s %s %s", kControlShots[shot].name, code, size.name)
                        << shot << int(locale) << QString::fromLatin1(code)
                        << QString::fromLatin1(size.name) << size.size;
            }
        }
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
        ObjectsListNotifier& list = session.scope->notifier(objectsListProvider);
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : list.state().items) {
            if (item.type == what.type && !item.techId.isEmpty()) {
                object = item;
                break;
            }
        }
        QVERIFY(object);
        object->raw.insert("status", QString::fromLatin1(what.status));
        object->raw.remove("sleepUntil");
        if (what.sleeping)
            object->raw.insert("sleepUntil", "4102444800");
        // A virtual object's card has no control tab: its shot shows the tab alone.
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::control)
                position = i;
        }
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        ObjectControlTab* tab = nullptr;
        QWidget* content = nullptr;
        if (position >= 0) {
            chooseObjectCardTab(session.scope->notifier(uiChoicesProvider), object->id, position);
            auto* card = new ObjectCardView(
                *session.scope, *object, [] {}, &window);
            column->addWidget(card);
            window.resize(size);
            window.show();
            QApplication::processEvents();
            QCOMPARE(card->shownKind(), ObjectTabKind::control);
            tab = dynamic_cast<ObjectControlTab*>(card->content());
            content = card->content();
        } else {
            tab = new ObjectControlTab(*session.scope, *object, nullptr, &window);
            column->addWidget(tab);
            window.resize(size);
            window.show();
            QApplication::processEvents();
            content = tab;
        }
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
    std::unique_ptr<SignedIn> m_session;
};

ZT_WIDGET_TEST_MAIN(ControlTabShotsTest)
#include "ControlTabShotsTest.moc"
