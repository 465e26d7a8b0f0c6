// The "Events" tab in the object card on the double's pharmacy device, the warehouse hub and the
// pharmacy's store room: the log in day groups (the device's with two live events at the top),
// the rows' colours and map buttons and the pager, in Russian, Kazakh and English at 1280×800 and
// in the smallest window; and the Russian date picker open over an English screen. Each shot is
// checked to fit. With SHOTS naming a folder, each is also written there as
// log-tab-<what>-<object>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ObjectLogsTabShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/devices/DevicesLive.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectLogsTabController.h"
#include "areas/objects/widgets/card/DateInputField.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/ObjectLogsTab.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;

// One signed-in session serves all the rows, while each row builds its own window and card on it.
// The list of objects and the two live events are put in once, before the first row, so a row must
// not change them: the rows after it count on the same log.
class ObjectLogsTabShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The live handlers go in with the sign-in because the session needs them to act on the
        // DEVICE_EVENT_CREATED messages delivered below.
        m_session = std::make_unique<SignedIn>(SignedInOptions{.live = devicesLiveHandlers()});
        // The rows look their object up in this list and never load it themselves, so without it
        // theTab stops at its check that the object was found.
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
        // Both events carry the moment of the run, which puts them in today's group above the
        // double's older entries. The date in the device's shots therefore changes from day to
        // day.
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
        // Gives the events the ids shot-live-1 and shot-live-2, so that they stay two separate
        // rows.
        int n = 0;
        for (const char* text : {"Пожар: датчик дыма, кухня", "Поставлен на охрану"}) {
            m_session->deliver(
                QJsonObject{{"type", "DEVICE_EVENT_CREATED"},
                            {"payload", QJsonObject{{"deviceId", "n-20"},
                                                    {"id", QStringLiteral("shot-live-%1").arg(++n)},
                                                    {"event", QString::fromUtf8(text)},
                                                    {"user", "Оператор Серикова"},
                                                    {"latitude", 43.25},
                                                    {"longitude", 76.95},
                                                    {"createDate", now}}}});
        }
    }
    void cleanupTestCase() { m_session.reset(); }

    // Makes 20 rows: 3 languages × 3 objects × 2 sizes with the picker closed, then the device in
    // English with the picker open at both sizes.
    void theTab_data()
    {
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QSize>("size");
        // Only the first element names std::pair: the list takes its type from it and the bare
        // braces after it are converted to that type.
        for (const auto& [code, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
            // The device, the warehouse hub's journal and the pharmacy's store room.
            for (const char* id : {"n-20", "h-30", "v-21"}) {
                for (const ShotSize& size : {shotAt1280, shotAtSmallest})
                    QTest::addRow("days %s %s %s", id, code, size.name)
                        << QString::fromLatin1(id) << false << int(locale)
                        << QString::fromLatin1(code) << QString::fromLatin1(size.name) << size.size;
            }
        }
        for (const ShotSize& size : {shotAt1280, shotAtSmallest})
            QTest::addRow("picker en %s", size.name)
                << QStringLiteral("n-20") << true << int(AppLocale::en) << QStringLiteral("en")
                << QString::fromLatin1(size.name) << size.size;
    }
    // Shows the card already open on its log tab, waits for the page, opens the picker if the row
    // asks for it, then checks the fit and saves the shot.
    void theTab()
    {
        QFETCH(QString, objectId);
        QFETCH(bool, picker);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        QWidget window;
        paintAsPage(window);
        // The language is set before the card is built, so the widgets take their captions in it
        // from the start.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : m_session->scope->read(objectsListProvider).items) {
            if (item.id == objectId)
                object = item;
        }
        QVERIFY(object);
        // Where the log tab stands depends on the object's type, so its position is searched for
        // by kind and not written down as a number.
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::logs)
                position = i;
        }
        QVERIFY(position >= 0);
        // The choice has to be stored before the card is made, since the card opens on the stored
        // tab. With another tab open, the cast of card->content() below would give null.
        chooseObjectCardTab(m_session->scope->notifier(uiChoicesProvider), object->id, position);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *m_session->scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        auto* tab = dynamic_cast<ObjectLogsTab*>(card->content());
        QVERIFY(tab);
        QVERIFY(awaitUntil([&] { return !tab->controller().state().loading; }));
        QVERIFY(tab->showsPager());
        // A device's page of 50 and its live events; a hub's or a partition's page of 10.
        QVERIFY(tab->list()->model()->rowCount() > (objectId == u"n-20" ? 50 : 5));
        // The calendar is searched among all the application's widgets because a popup need not be
        // a child of this window. Hidden calendars are passed over, so only the one just opened
        // counts.
        if (picker) {
            tab->fromField()->box()->press();
            QCalendarWidget* calendar = nullptr;
            QVERIFY(awaitUntil([&] {
                for (QWidget* widget : QApplication::allWidgets()) {
                    if (auto* shown = qobject_cast<QCalendarWidget*>(widget))
                        calendar = shown->isVisible() ? shown : calendar;
                }
                return calendar != nullptr;
            }));
            QCOMPARE(calendar->locale().language(), QLocale::Russian);
            QCOMPARE(calendar->minimumDate(), QDate(2020, 1, 1));
        }
        QTest::qWait(100);
        setCurrentTexts(AppTextsRu);
        // A layout raises its window's minimum size to what the content needs, so a card too large
        // for the row's size would show here as a window bigger than the one asked for.
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*tab, window));
        QVERIFY(fitsIn(*tab->nextButton(), window));
        QVERIFY(fitsIn(*tab->exportButton(), window));
        QVERIFY(saveShot(window, QStringLiteral("log-tab-") +
                                     (picker ? QStringLiteral("picker") : QStringLiteral("days")) +
                                     u'-' + objectId + u'-' + variant + u'-' + lang));
    }

private:
    std::unique_ptr<SignedIn> m_session;
};

ZT_WIDGET_TEST_MAIN(ObjectLogsTabShotsTest)
#include "ObjectLogsTabShotsTest.moc"
