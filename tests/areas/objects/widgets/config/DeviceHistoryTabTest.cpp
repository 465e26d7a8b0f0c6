/*
 * Opens the event history screen against the service double and checks both ends: the request the
 * double receives and the widgets built from its answer. HistoryFrame signs in, owns the window
 * and starts a screen through open(), which returns before the answer is in, so the tests wait for
 * the view to change before they read it. A reply queued on the double answers one request, and
 * later requests get the demo history again, so a test must queue its reply before the open,
 * refresh or reread meant to receive it. Expected dates and clocks hold only in the zone set by
 * initTestCase.
 */
#include "app/LocaleNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/widgets/config/DeviceHistoryEntryCard.h"
#include "areas/devices/widgets/config/SeverityBadge.h"
#include "areas/devices/widgets/config/TabMessageView.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "devserver/DemoDeviceHistory.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace device_history_tab_test {

// Used both to queue replies and to pick out received requests, so the two cannot drift apart.
const QString kHistoryPath = QStringLiteral("/embrix-backend/api/v1/noda-event-history");

// The object id and the device id differ on purpose: theRequest expects deviceId to be the techId,
// so a request built from "o-1" would fail. The armed status matters to theHeaderRereads, which
// expects no lock notice in spite of it.
MonitoredObject historyObject(MonitoredObjectType type, const QString& deviceId)
{
    MonitoredObject object;
    object.type = type;
    object.id = QStringLiteral("o-1");
    object.techId = deviceId;
    object.online = true;
    object.raw.insert(QStringLiteral("status"), QStringLiteral("ARMED"));
    return object;
}

// A console signed in on the double, with a window for the screen and its toasts.
struct HistoryFrame : SignedIn
{
    // The locale is set before any screen exists, so the widgets are built in that language from
    // the start. English is the default because most expected texts here are English.
    explicit HistoryFrame(AppLocale locale = AppLocale::en) : SignedIn({.login = kInstaller})
    {
        scope->notifier(localeProvider).setLocale(locale);
        window.resize(1100, 760);
        window.show();
    }
    // The screens hold references into the scope, which belongs to the base and outlives this
    // body, so they are deleted here first. Only direct children are listed: deleting a parent
    // deletes its descendants, and a full list would then hold dangling pointers.
    ~HistoryFrame()
    {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // No event loop is running here, so objects given to deleteLater would otherwise wait
        // until some later test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    // The window owns the screen; callers must not delete it. The load may still be running on
    // return, so wait with historySettled or for a particular view before reading cards or
    // messages.
    DeviceConfigScreen* open(const MonitoredObject& object)
    {
        scope->notifier(deviceCardProvider).load(deviceCardSubject(object));
        auto* screen = new DeviceConfigScreen(*scope, object, DeviceConfigMode::history, &window);
        screen->resize(1000, 640);
        screen->show();
        screen->ensureStarted();
        return screen;
    }

    // Keeps the order of arrival and skips requests to other paths, so the count equals the number
    // of times the history was asked for: one after opening, two after a refresh.
    QList<dev::ReceivedRequest> historyRequests()
    {
        QList<dev::ReceivedRequest> found;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.path == kHistoryPath)
                found.append(request);
        }
        return found;
    }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    // Being a member of the derived struct, it is destroyed before the base's scope and service.
    QWidget window;
};

// True for records, for the empty view and for a failure alike, so the caller still has to check
// which view it got.
bool historySettled(DeviceConfigScreen* screen)
{
    return screen->view() != DeviceConfigScreen::View::progress;
}

// Matches the whole title and returns the first such card, or null when there is none, so callers
// verify the result before using it.
DeviceHistoryEntryCard* cardWithTitle(DeviceConfigScreen* screen, const QString& title)
{
    for (DeviceHistoryEntryCard* card : screen->historyCards()) {
        if (card->title() == title)
            return card;
    }
    return nullptr;
}

} // namespace device_history_tab_test

using namespace device_history_tab_test;

// The event history of the device configuration screen over the service double. The object
// card's tab lists do not offer it, so it is opened here on its own. The local zone is fixed
// at three hours east of UTC.
class DeviceHistoryTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first test, so that each time is formatted in the fixed zone. The sign in
    // POSIX-style names is reversed: GMT-3 lies three hours east, so 10:00 UTC is shown as 13:00.
    void initTestCase()
    {
        m_zone = qgetenv("TZ");
        // Kept apart from the value because qgetenv gives an empty array both for an unset
        // variable and for an empty one.
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Etc/GMT-3");
    }
    // An unset variable is removed again rather than set to empty, as the two can mean different
    // zones to the system.
    void cleanupTestCase()
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
    }

    void theRequest_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("deviceId");
        QTest::newRow("a device of the maker's line") << int(MonitoredObjectType::noda) << "n-20";
        QTest::newRow("a hub, on the same back end") << int(MonitoredObjectType::hub) << "h-10";
        QTest::newRow("a virtual object") << int(MonitoredObjectType::virtual_) << "n-20";
        // Pasted into the address unescaped, "&page=7" would become a second page item and "#z"
        // would be cut off as a fragment.
        QTest::newRow("an id that looks like a path")
            << int(MonitoredObjectType::noda) << "../n-20/x?y=1&page=7#z";
        // An unescaped plus may be read as a blank, and the literal "%20" must travel as "%2520"
        // or it would come back as a blank too.
        QTest::newRow("an id with a plus and blanks")
            << int(MonitoredObjectType::noda) << "a+b c%20";
    }
    void theRequest()
    {
        QFETCH(int, type);
        QFETCH(QString, deviceId);
        HistoryFrame frame;
        DeviceConfigScreen* screen = frame.open(historyObject(MonitoredObjectType(type), deviceId));
        QTRY_VERIFY(historySettled(screen));
        const QList<dev::ReceivedRequest> sent = frame.historyRequests();
        // Opening the screen asks exactly once; a second request here would mean that building and
        // starting it both load.
        QCOMPARE(sent.size(), 1);
        const dev::ReceivedRequest& request = sent.first();
        QCOMPARE(request.method, QByteArray("GET"));
        // The id travels as one query value, whatever it holds: the path stays the history's.
        QCOMPARE(request.rawPath, kHistoryPath.toUtf8());
        // The whole list is compared, so an extra, missing or reordered item fails as well. Full
        // decoding turns the values back into plain text, to be matched against the id as it was
        // given.
        QCOMPARE(request.query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{
                     {"deviceId", deviceId}, {"page", "0"}, {"size", "50"}}));
        QVERIFY(request.hasHeader("Authorization"));
    }

    void theViews_data()
    {
        // The canned reply travels in a QVariant and the view as an int, which spares registering
        // column types for them.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Text that is not a JSON object would give an empty object here without any error, so a
        // typo in a row changes the reply silently.
        const auto json = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
        // The text comes from the status, not from the envelope: "Access denied" is sent, but the
        // screen shows its own wording. The same goes for "boom" and "no device" in the next rows.
        QTest::newRow("refused with an error envelope")
            << QVariant::fromValue(CannedReply::json(
                   403, json(R"({"code":403,"message":"Access denied","data":null})")))
            << int(DeviceConfigScreen::View::loadError) << "dangerCircle"
            << "Could not load Event history"
            << "Insufficient rights to view.";
        QTest::newRow("a server failure")
            << QVariant::fromValue(CannedReply::json(500, json(R"({"message":"boom"})")))
            << int(DeviceConfigScreen::View::loadError) << "dangerCircle"
            << "Could not load Event history"
            << "Check the connection and refresh.";
        QTest::newRow("an unknown device")
            << QVariant::fromValue(CannedReply::json(404, json(R"({"message":"no device"})")))
            << int(DeviceConfigScreen::View::loadError) << "dangerCircle"
            << "Could not load Event history"
            << "Data not found.";
        QTest::newRow("no events") << QVariant::fromValue(CannedReply::json(
                                          200, json(R"({"content":[],"totalElements":0})")))
                                   << int(DeviceConfigScreen::View::notFound) << "history"
                                   << "Event history not found"
                                   << "There is no data for the selected device.";
        // A successful answer with no list in it counts as no events, not as a failure.
        QTest::newRow("an answer without a list")
            << QVariant::fromValue(CannedReply::json(200, json(R"({"data":{"count":3}})")))
            << int(DeviceConfigScreen::View::notFound) << "history"
            << "Event history not found"
            << "There is no data for the selected device.";
    }
    // Walks from a message view to the records: the queued reply decides the first view, then the
    // refresh button must lead to the full history.
    void theViews()
    {
        QFETCH(QVariant, reply);
        QFETCH(int, view);
        QFETCH(QString, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        HistoryFrame frame;
        frame.service.server().enqueue("GET", kHistoryPath, reply.value<CannedReply>());
        DeviceConfigScreen* screen = frame.open(historyObject(MonitoredObjectType::noda, "n-20"));
        QTRY_VERIFY(historySettled(screen));
        QCOMPARE(int(screen->view()), view);
        QVERIFY(screen->messageView());
        QCOMPARE(screen->messageView()->icon()->icon()->name, icon);
        QCOMPARE(screen->messageView()->title(), title);
        QCOMPARE(screen->messageView()->text(), text);
        // A message view replaces the cards, so none may be left beside it.
        QVERIFY(screen->historyCards().isEmpty());
        // "Refresh" asks again; the double's own history answers now.
        QVERIFY(screen->messageView()->refreshButton());
        QCOMPARE(screen->messageView()->refreshButton()->text(), QStringLiteral("Refresh"));
        screen->messageView()->refreshButton()->press();
        // The queued reply was used up by the first request, so this one gets the demo history and
        // the screen must leave the message view by itself.
        QTRY_COMPARE(screen->view(), DeviceConfigScreen::View::records);
        QCOMPARE(frame.historyRequests().size(), 2);
        QCOMPARE(screen->historyCards().size(),
                 dev::DemoDeviceHistory::historyOf(QStringLiteral("n-20")).size());
    }

    // Each row describes one entry of the demo history, found by its title, and covers one form of
    // time, severity or missing key. Changing that demo data means changing the rows with it.
    void theCards_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("chips");
        // Empty for no badge.
        QTest::addColumn<QString>("badge");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<bool>("warned");
        // Fills the colour column of the row without a badge; theCards does not compare it there.
        const quint32 none = 0;
        QTest::newRow("milliseconds, critical, every chip")
            << "Тревога: зона 3 «Витрина»" << QStringList{"Device: n-20", "Partition: 1", "Zone: 3"}
            << "CRITICAL" << palette::accentRed << "01.05.2024"
            << "13:00:00" << false;
        QTest::newRow("seconds, warning, no zone")
            << "Low battery, sensor 7" << QStringList{"Device: n-20", "Partition: 2", "Zone: -"}
            << "WARNING" << palette::warningAmber << "01.05.2024"
            << "14:00:00" << false;
        // The offset is honoured and the result shown in the local zone: 13:45:10 here is 10:45:10
        // UTC.
        QTest::newRow("ISO with an offset, info in capitals, the device under its other key")
            << "Постановка на охрану: раздел 1"
            << QStringList{"Device: n-20", "Partition: 1", "Zone: -"} << "INFO" << accentColour()
            << "01.05.2024"
            << "13:45:10" << false;
        // Without a device the chip is left out, while partition and zone keep theirs. The zone's
        // dash is a long one, unlike the hyphens in the other rows, and the comparison is exact,
        // so do not even them out.
        QTest::newRow("ISO without an offset, no device chip")
            << "Снятие с охраны пользователем 2" << QStringList{"Partition: 1", "Zone: —"} << "INFO"
            << accentColour() << "02.05.2024"
            << "08:00:00" << false;
        // Read as seconds, 86400 is only one day after the start of 1970. Such a time is not shown
        // as a date: both fields become "-" and the warning appears. NOTICE also shows that other
        // severities get the neutral colour.
        QTest::newRow("86400: the clock was never set")
            << "device/boot" << QStringList{"Device: n-20", "Partition: -", "Zone: -"} << "NOTICE"
            << palette::secondaryText << "-"
            << "-" << true;
        // A time that cannot be parsed ends like an unset clock, with dashes and the warning, and
        // the entry itself is still shown.
        QTest::newRow("a word: the warning, an error in red")
            << "Синхронизация часов не выполнена" << QStringList{"Partition: -", "Zone: -"}
            << "ERROR" << palette::accentRed << "-"
            << "-" << true;
        // A blank value must not end the search for a time. The result also crosses midnight:
        // 21:46:40 UTC on 1 May is 00:46:40 on 2 May three hours east, so the date has to be local
        // as well as the clock.
        QTest::newRow("a blank first key before milliseconds as digits")
            << "Дверь склада открыта" << QStringList{"Partition: -", "Zone: 5"} << "WARNING"
            << palette::warningAmber << "02.05.2024"
            << "00:46:40" << false;
        // A number as severity is shown as its digits, in the neutral colour.
        QTest::newRow("seconds as digits, a severity that is a number")
            << "Связь по GSM восстановлена" << QStringList{"Partition: -", "Zone: -"} << "3"
            << palette::secondaryText << "01.05.2024"
            << "13:00:00" << false;
        // With no severity there is no badge at all, rather than an empty one, and a missing time
        // warns just as an unreadable one does.
        QTest::newRow("only an event: no badge, no device")
            << "Тест сирены" << QStringList{"Partition: -", "Zone: -"} << QString() << none << "-"
            << "-" << true;
        QTest::newRow("blank title keys pass to the message")
            << "Сработал датчик дыма" << QStringList{"Device: n-20", "Partition: 2", "Zone: 8"}
            << "CRITICAL" << palette::accentRed << "01.05.2024"
            << "12:15:00" << false;
    }
    // Loads the whole history anew for each row and checks one card of it, so the rows do not
    // depend on each other.
    void theCards()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, chips);
        QFETCH(QString, badge);
        QFETCH(quint32, colour);
        QFETCH(QString, date);
        QFETCH(QString, clock);
        QFETCH(bool, warned);
        HistoryFrame frame;
        DeviceConfigScreen* screen = frame.open(historyObject(MonitoredObjectType::noda, "n-20"));
        QTRY_COMPARE(screen->view(), DeviceConfigScreen::View::records);
        // Neither filtered nor sorted: as the service sent them.
        QCOMPARE(screen->historyCards().size(),
                 dev::DemoDeviceHistory::historyOf(QStringLiteral("n-20")).size());
        DeviceHistoryEntryCard* card = cardWithTitle(screen, title);
        QVERIFY(card);
        QCOMPARE(card->chips(), chips);
        if (badge.isEmpty()) {
            QVERIFY(!card->badge());
        } else {
            QVERIFY(card->badge());
            QCOMPARE(card->badge()->text(), badge);
            // The column holds a plain number, and colourAt turns it into the colour the badge
            // reports.
            QCOMPARE(card->badge()->colour(), colourAt(colour));
        }
        QCOMPARE(card->date(), date);
        QCOMPARE(card->clock(), clock);
        QCOMPARE(bool(card->warning()), warned);
        if (warned)
            QCOMPARE(card->warning()->text(),
                     QStringLiteral("The device time is not synchronised"));
    }

    void theHeaderRereads()
    {
        HistoryFrame frame;
        DeviceConfigScreen* screen = frame.open(historyObject(MonitoredObjectType::noda, "n-20"));
        QTRY_COMPARE(screen->view(), DeviceConfigScreen::View::records);
        // Not a list of records: no adding, no lock notice on an armed device.
        QVERIFY(!screen->addButton());
        QVERIFY(!screen->notice());
        QVERIFY(screen->refreshButton());
        QCOMPARE(screen->refreshButton()->label(), QStringLiteral("Re-read from the device"));
        // A reread sends a second request and, when it succeeds, ends in the same view with a
        // toast. The toast comes only after the answer, hence the wait on it before the requests
        // are counted.
        screen->reread();
        QTRY_VERIFY(frame.toasts().contains(QStringLiteral("Data re-read from the device.")));
        QCOMPARE(frame.historyRequests().size(), 2);
        QCOMPARE(screen->view(), DeviceConfigScreen::View::records);
    }

    void aFailedRereadTellsNothingAndShowsTheFailure()
    {
        HistoryFrame frame;
        DeviceConfigScreen* screen = frame.open(historyObject(MonitoredObjectType::noda, "n-20"));
        QTRY_COMPARE(screen->view(), DeviceConfigScreen::View::records);
        // Queued only after the first load has finished, so that the failure meets the reread and
        // not the opening.
        frame.service.server().enqueue("GET", kHistoryPath, CannedReply::json(500, QJsonObject{}));
        screen->reread();
        QTRY_COMPARE(screen->view(), DeviceConfigScreen::View::loadError);
        // An absence cannot be waited for, so a toast that might come late gets 50 ms to appear
        // before the check.
        QTest::qWait(50);
        QVERIFY(!frame.toasts().contains(QStringLiteral("Data re-read from the device.")));
    }

    // The "Device" chip keeps its English label in each of the three languages, while partition
    // and zone are translated.
    void theTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("warning");
        QTest::newRow("ru") << int(AppLocale::ru) << "История событий"
                            << "Перечитать с устройства"
                            << QStringList{"Device: n-20", "Раздел: -", "Зона: -"}
                            << "Время устройства не синхронизировано";
        QTest::newRow("kk") << int(AppLocale::kk) << "Оқиғалар тарихы"
                            << "Құрылғыдан қайта оқу"
                            << QStringList{"Device: n-20", "Бөлім: -", "Аймақ: -"}
                            << "Құрылғы уақыты синхрондалмаған";
        QTest::newRow("en") << int(AppLocale::en) << "Event history"
                            << "Re-read from the device"
                            << QStringList{"Device: n-20", "Partition: -", "Zone: -"}
                            << "The device time is not synchronised";
    }
    void theTextsFollowTheLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(QStringList, chips);
        QFETCH(QString, warning);
        HistoryFrame frame{AppLocale(locale)};
        DeviceConfigScreen* screen = frame.open(historyObject(MonitoredObjectType::noda, "n-20"));
        QTRY_COMPARE(screen->view(), DeviceConfigScreen::View::records);
        QVERIFY(screen->findChild<QLabel*>() != nullptr);
        // The heading is looked for among the texts of all labels on the screen, and a failure
        // prints them joined by bars.
        QStringList labels;
        for (QLabel* label : screen->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(title), qPrintable(labels.join(" | ")));
        QCOMPARE(screen->refreshButton()->label(), button);
        // This entry suits the check because its title comes from the service and stays the same
        // in each language, and because it carries the warning.
        DeviceHistoryEntryCard* boot = cardWithTitle(screen, QStringLiteral("device/boot"));
        QVERIFY(boot);
        QCOMPARE(boot->chips(), chips);
        QCOMPARE(boot->warning()->text(), warning);
    }

    // Feeds the card hostile lengths and markup in the service's fields. The layout must keep to
    // the screen's width and the markup must appear as typed.
    void anEntryOfServiceTextsKeepsItsSize()
    {
        HistoryFrame frame;
        // One unbroken word of 1000 wide letters: there is no blank to wrap at, so a label that
        // merely wraps words would stretch the card.
        const QString longText = QString(1000, QLatin1Char('W'));
        QJsonObject entry{{"event", QStringLiteral("<b>bold</b> ") + longText},
                          {"deviceId", longText},
                          {"zoneNum", QStringLiteral("<img src=x>")},
                          {"severity", longText},
                          {"ts", QJsonObject{{"ms", 1}}}};
        QJsonArray entries;
        for (int n = 0; n < 300; ++n)
            entries.append(entry);
        frame.service.server().enqueue("GET", kHistoryPath,
                                       CannedReply::json(200, QJsonObject{{"content", entries}}));
        DeviceConfigScreen* screen = frame.open(historyObject(MonitoredObjectType::noda, "n-20"));
        QTRY_COMPARE(screen->view(), DeviceConfigScreen::View::records);
        // All 300 entries are shown although the request asks for a page of 50: the screen does
        // not cut the answer down to the size it asked for.
        QCOMPARE(screen->historyCards().size(), 300);
        DeviceHistoryEntryCard* card = screen->historyCards().first();
        QVERIFY(card->warning());
        QVERIFY(card->width() <= screen->width());
        QCOMPARE(card->chips().last(), QStringLiteral("Zone: <img src=x>"));
        for (QLabel* label : card->findChildren<QLabel*>()) {
            // Plain text has to be set explicitly, since a QLabel left on automatic detection
            // would render "<b>" as bold and treat "<img>" as a picture.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // The size hint counts as well as the actual width, because a hint wider than the
            // screen would push the layout outwards.
            QVERIFY(label->sizeHint().width() <= screen->width());
        }
    }

private:
    // The zone found at the start, put back by cleanupTestCase if m_hadZone says that there was
    // one.
    QByteArray m_zone;
    bool m_hadZone = false;
};

ZT_TEST_MAIN(DeviceHistoryTabTest)
#include "DeviceHistoryTabTest.moc"
