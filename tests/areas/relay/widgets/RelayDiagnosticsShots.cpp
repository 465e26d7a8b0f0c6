/*
 * Renders the diagnostics panel and the test event dialog over an engine filled with made-up
 * traffic, once for each language. A run sets the language, fills a new engine, then takes a
 * picture after each step: the filtered feed, the whole feed, the log, the dialog over it and the
 * dialog in a small window. The language has to come first, because notes and log lines are worded
 * as they are recorded. The pictures are not compared with anything; a run fails if one comes out
 * null or cannot be saved.
 */
#include "areas/relay/channel/FrameHex.h"
#include "areas/relay/support/OfflineRelayScope.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/texts/ChannelSessionTexts.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/texts/RoutingTexts.h"
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"
#include "areas/relay/widgets/TestEventDialog.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

using namespace zt;
using namespace zt::testing;

namespace relay_diagnostics_shots {

// Switched off: the pictures show what the engine recorded, without a live channel's attempts in
// between.
const QList<ReceiverConfig> kReceivers{
    ReceiverBuilder("pcn").named("ПЦН «Сункар»").at(9000).enabled(false),
    ReceiverBuilder("backup")
        .named("Резервный пульт")
        .at("10.0.8.20", 3061)
        .protocol("sia-dc09")
        .enabled(false)};

// Object 1003, partition 1 and zone 5 agree with the digits of the frames that fillTheEngine()
// logs: 1003, E110, 01, 005.
CmsEvent queued(const QString& id, int code, bool restore = false)
{
    CmsEvent event;
    event.id = id;
    event.objectNumber = QStringLiteral("1003");
    event.code = code;
    event.restore = restore;
    event.partition = 1;
    event.zone = 5;
    return event;
}

// An event without a time is queued and one with a time is delivered; no event but a note is a
// refusal. The time comes before the note here but after it in ReceiverRouting. Any receiver other
// than "pcn" gets the second name.
ReceiverRouting at(const QString& receiver, std::optional<CmsEvent> event,
                   std::optional<QDateTime> delivered = std::nullopt,
                   std::optional<QString> note = std::nullopt)
{
    const QString name =
        receiver == u"pcn" ? QStringLiteral("ПЦН «Сункар»") : QStringLiteral("Резервный пульт");
    return {receiver, name, std::move(event), std::move(note), delivered};
}

// A working hour of forwarding, as the engine records it, worded in the current language.
void fillTheEngine(OfflineRelayScope& engine)
{
    RelayController& relay = engine.relay();
    FakeTime& time = *engine.time;
    const QString pcn = QStringLiteral("ПЦН «Сункар»");
    const QString backup = QStringLiteral("Резервный пульт");
    relay.logExchange(pcn, ChannelSessionTexts::connecting().arg("127.0.0.1:9000"), false);
    relay.logExchange(backup, ChannelSessionTexts::connecting().arg("10.0.8.20:3061"), false);
    relay.logExchange(pcn, ChannelSessionTexts::channelOpened(), false);
    relay.logExchange(backup, ChannelSessionTexts::noConnection().arg("Connection refused"), true);
    for (int i = 0; i < 4; ++i) {
        // Four steps of 15 seconds, so the keepalives cover one minute of the engine's clock.
        time.advanceMs(15'000);
        relay.logExchange(pcn, ChannelSessionTexts::keepaliveSent().arg(formatFrameHex("\x06\x14")),
                          false);
    }
    // The routings' delivery times count from the entry's own.
    auto push = [&](int seconds, const QString& title, const QString& code,
                    QList<ReceiverRouting> routings) {
        // The clock moves before the entry is made, so seconds is the gap since the last step, and
        // lines logged after the push carry the entry's time.
        time.advanceMs(seconds * 1000);
        for (ReceiverRouting& routing : routings) {
            // Here deliveredAt still holds an offset made by after(). With after(2) an entry made
            // at time T gets T + 2 seconds; a routing without a time is left alone and stays
            // queued.
            if (routing.deliveredAt)
                routing.deliveredAt = time.now().addSecs(routing.deliveredAt->toSecsSinceEpoch());
        }
        relay.pushRelayFeedEntry({time.now(), title, code, std::move(routings)});
    };
    // Carries a plain number of seconds in a QDateTime, as a time that many seconds after the
    // epoch. push() reads the same number back, so the time zone plays no part.
    auto after = [](int seconds) { return QDateTime::fromSecsSinceEpoch(seconds); };
    push(12, "Пожарная тревога", "ALARM_FIRE",
         {at("pcn", queued("j-1", 110), after(1)), at("backup", queued("j-1b", 110), after(2))});
    relay.logExchange(pcn, "→ " + formatFrameHex("5011 18 1003E11001005\x14"), false);
    relay.logExchange(pcn, "← " + formatFrameHex("\x06"), false);
    relay.logExchange(pcn, ChannelSessionTexts::acknowledged(), false);
    // Refused by both receivers: no event is handed over, and the note gives the reason.
    push(40, "Вскрытие корпуса прибора", "TAMPER_OPENED",
         {at("pcn", std::nullopt, std::nullopt,
             RelayTexts::refusalCodeNotForwarded().arg("TAMPER_OPENED")),
          at("backup", std::nullopt, std::nullopt,
             RelayTexts::refusalCodeNotForwarded().arg("TAMPER_OPENED"))});
    // Taken by one receiver and refused by the other.
    push(25, "Проникновение: сработал датчик движения", "ALARM_INTRUSION",
         {at("pcn", queued("j-3", 130), after(1)),
          at("backup", std::nullopt, std::nullopt, RelayTexts::refusalObjectNotRegistered())});
    relay.logExchange(pcn, "→ " + formatFrameHex("5011 18 1003E13001005\x14"), false);
    // The length is given because the first byte is zero, and without it the text would end there.
    // The seven bytes include the space and the question mark.
    relay.logExchange(pcn, "← " + formatFrameHex(QByteArray("\x00\xff\x15\x15\x02 ?", 7)), true);
    relay.logExchange(pcn, ChannelSessionTexts::frameRejected(), true);
    // Both are still queued, under two different codes, so the row has no single code for its
    // badge.
    push(31, "Нажата тревожная кнопка", "ALARM_PANIC",
         {at("pcn", queued("j-4", 120)), at("backup", queued("j-4b", 122))});
    push(18, RelayTexts::manualTestEvent(), "MANUAL_PROBE",
         {at("pcn", queued("probe-1", 602), after(2))});
    push(9, "Пропало питание 220 В", "POWER_LOST",
         {at("pcn", queued("j-6", 301)), at("backup", queued("j-6b", 301))});
    relay.logExchange(pcn, ChannelSessionTexts::noAck(), true);
    relay.logExchange(backup, ChannelSessionTexts::noConnection().arg("Connection refused"), true);
    // Lines logged above reach a panel only through this call, and the pictures depend on it.
    engine.publishLog();
}

// A console-sized window of the page's ground with the panel where the forwarding page puts it.
struct ShotWindow
{
    QWidget window;
    RelayDiagnosticsPanel* panel;

    ShotWindow(OfflineRelayScope& engine, QSize size)
    {
        window.resize(size);
        QPalette ground = window.palette();
        ground.setColor(QPalette::Window, colourAt(palette::pageBackground));
        window.setPalette(ground);
        window.setAutoFillBackground(true);
        panel = new RelayDiagnosticsPanel(*engine.scope, &window);
        // The panel gets the height it asks for and sits 24 pixels from the left, right and bottom
        // edges: a window 1280 wide leaves 1280 - 48 = 1232 for it.
        const int height = panel->sizeHint().height();
        panel->setGeometry(24, size.height() - 24 - height, size.width() - 48, height);
        window.show();
        // Without a keyboard focus ring on the first segment.
        window.setFocus();
        QCoreApplication::processEvents();
    }
};

// Must be called from a test. A failed QVERIFY returns from this function only, so the caller goes
// on to its next picture, but the test still counts as failed.
void save(QWidget& window, const QString& name)
{
    // Lets pending layout and paint events run, so the picture shows the change made just before
    // the call.
    QCoreApplication::processEvents();
    const QString folder = qEnvironmentVariable("SHOTS");
    const QImage image = window.grab().toImage();
    QVERIFY(!image.isNull());
    // Comes after the grab, so rendering is tested without a folder too.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(image.save(QDir(folder).filePath(name)));
}

} // namespace relay_diagnostics_shots

using namespace relay_diagnostics_shots;

// Pictures of the diagnostics with a feed and an exchange log, and of the test event dialog, in
// the three languages, written into the folder SHOTS names (relay-<screen>-<lang>.png). Without
// SHOTS it only renders them.
class RelayDiagnosticsShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Family and pixel size are fixed, so the pictures do not follow the system's default
        // font.
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(14);
        QApplication::setFont(font);
    }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void pictures_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::newRow("ru") << AppLocale::ru;
        QTest::newRow("kk") << AppLocale::kk;
        QTest::newRow("en") << AppLocale::en;
    }

    void pictures()
    {
        QFETCH(AppLocale, locale);
        setCurrentTexts(appTextsFor(locale));
        // The row's tag doubles as the language part of the file names.
        const QString lang = QString::fromLatin1(QTest::currentDataTag());
        OfflineRelayScope engine(kReceivers);
        // Moves the clock on by 14 hours before anything is recorded, so the times in the pictures
        // count from there.
        engine.time->advanceMs(14 * 3600 * 1000);
        fillTheEngine(engine);

        ShotWindow feed(engine, {1280, 800});
        save(feed.window, "relay-diagnostics-feed-" + lang + ".png");
        engine.relay().setShowAllFeedEvents(true);
        save(feed.window, "relay-diagnostics-feed-all-" + lang + ".png");
        feed.panel->selectTab(RelayDiagnosticsPanel::kExchangeLogTab);
        save(feed.window, "relay-diagnostics-log-" + lang + ".png");

        // The callback is empty because the dialog is only pictured and nothing is sent from it.
        // It opens over the log's tab, which was selected last.
        TestEventDialog::open(feed.panel, kReceivers.first(), [](auto) {});
        save(feed.window, "relay-test-event-" + lang + ".png");

        // Shares the engine with the first window, so show-all is still on, while the new panel
        // starts on its feed tab.
        ShotWindow smallest(engine, {956, 538});
        TestEventDialog::open(smallest.panel, kReceivers.first(), [](auto) {});
        save(smallest.window, "relay-test-event-smallest-" + lang + ".png");
    }
};

ZT_WIDGET_TEST_MAIN(RelayDiagnosticsShots)
#include "RelayDiagnosticsShots.moc"
