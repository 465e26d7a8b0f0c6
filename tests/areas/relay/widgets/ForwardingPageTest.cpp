/*
 * Checks the forwarding page against relay states set by hand: the test changes the state through
 * put(), and the page is expected to show the result without being asked. In the other direction,
 * keys and presses on the page are read back from what the bed recorded, such as editor calls,
 * server saves and config loads. The tests cover the receiver tiles, the notices above them, the
 * reload button, and adding a receiver or opening one.
 */
#include "areas/relay/widgets/ForwardingPage.h"

#include "RelayPageBed.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/widgets/ReceiverListTile.h"
#include "areas/relay/widgets/ReceiverSettingsDialog.h"
#include "areas/relay/widgets/ReceiversSection.h"
#include "areas/relay/widgets/RelayNoticeBox.h"
#include "areas/relay/widgets/RelayPageHeader.h"
#include "areas/relay/widgets/RelaySaveErrorBanner.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace forwarding_page_test {

// The forwarding page in the bed's window, as the route shows it.
struct PageBed : RelayPageBed
{
    // Builds the page inside the bed's window with no margins, so that it fills the window. The
    // page belongs to the window, and the pointer kept here is for access only.
    explicit PageBed(RelayDialogs dialogs = {})
    {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        // A set of dialogs without an editor counts as none given and is replaced whole, including
        // any other dialog that was set in it. A test that wants to swap one dialog has to start
        // from a complete set.
        if (!dialogs.editReceiver)
            dialogs = fakes.dialogs();
        page = new ForwardingPage(*scope, std::move(dialogs), &window);
        column->addWidget(page);
        // A child that is added to a window already on screen stays hidden until it is shown
        // itself, and many tests here rely on isVisible().
        page->show();
    }

    ReceiversSection& section() { return *page->receivers(); }
    // Asks the section each time, since the tiles are laid out again when the list of receivers
    // changes. The index must be within the list.
    ReceiverListTile* tile(qsizetype i) { return section().tiles().at(i); }

    ForwardingPage* page = nullptr;
};

// Receivers "r0", "r1" and so on, on ports from 9000 up, so that each has an id and an address of
// its own. The default name carries the id, as in "Пульт r2", which lets a test tell from a tile
// which receiver it shows.
QList<ReceiverConfig> receiverList(int count)
{
    QList<ReceiverConfig> list;
    for (int i = 0; i < count; ++i)
        list.append(ReceiverBuilder(QStringLiteral("r%1").arg(i)).named().at(9000 + i));
    return list;
}

} // namespace forwarding_page_test

using namespace forwarding_page_test;

// Needed for the status column of the data table. The optional lets a row say that no status was
// stored at all, which is different from a status that says stopped.
Q_DECLARE_METATYPE(std::optional<ChannelStatus>)

class ForwardingPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    // Puts the Russian texts back after every test, including the one that switches to other
    // languages, so no test leaves its language behind.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The status line says the first that holds: switched off, connected, running, stopped. A
    // receiver that is on but not connected says why when the engine knows it.
    void aTileShowsItsLink_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<std::optional<ChannelStatus>>("status");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("line");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QString>("reason");
        // The shared starting point is const, so enabled(false) in one row cannot alter it for the
        // next, and rows that do not say otherwise use a receiver that is on.
        const ReceiverBuilder a = ReceiverBuilder("a").named("Пульт А").at(9100);
        // The first flag of statusOf() is running and the second connected. This channel claims
        // both, and the line must still say that the receiver is off.
        QTest::newRow("off, whatever its channel says")
            << a.enabled(false).build() << std::optional(statusOf(true, true)) << false
            << "Receiver is off" << palette::mutedText << "";
        QTest::newRow("connected") << a.build() << std::optional(statusOf(true, true)) << false
                                   << "Connected" << palette::accentBlue << "";
        QTest::newRow("running, no connection, with the channel's reason")
            << a.build()
            << std::optional(statusOf(true, false, QStringLiteral("No connection: refused")))
            << false << "Not connected" << palette::accentRed << "No connection: refused";
        // Nothing is inserted for this receiver, so the tile has to treat a missing status as a
        // stopped link, with no reason to give.
        QTest::newRow("no status stored") << a.build() << std::optional<ChannelStatus>() << false
                                          << "Link stopped" << palette::warningAmber << "";
        QTest::newRow("a start that failed")
            << a.build()
            << std::optional(statusOf(false, false, QStringLiteral("Unknown protocol ademco")))
            << false << "Link stopped" << palette::warningAmber << "Unknown protocol ademco";
        // The same failure as in the row above, but with the receiver off. The reason would
        // mislead there, so its label is hidden.
        QTest::newRow("off: an old failure is no reason")
            << a.enabled(false).build()
            << std::optional(statusOf(false, false, QStringLiteral("Unknown protocol ademco")))
            << false << "Receiver is off" << palette::mutedText << "";
        // Waiting for the server save has no bearing on the link: the tile still says connected
        // and shows the local-only line in addition.
        QTest::newRow("not yet on the server") << a.build() << std::optional(statusOf(true, true))
                                               << true << "Connected" << palette::accentBlue << "";
    }

    void aTileShowsItsLink()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(std::optional<ChannelStatus>, status);
        QFETCH(bool, pending);
        QFETCH(QString, line);
        QFETCH(quint32, colour);
        QFETCH(QString, reason);
        PageBed bed;
        bed.relay().put([&](RelayState& s) {
            s.receivers = {receiver};
            // A status is stored only when the row has one, so that the row without it really
            // tests a missing entry and not a default one.
            if (status)
                s.channelStatuses.insert(receiver.id, *status);
            if (pending)
                s.pendingServerSave.insert(receiver.id);
        });

        QCOMPARE(bed.section().tiles().size(), 1);
        ReceiverListTile* tile = bed.tile(0);
        QCOMPARE(tile->nameLabel()->text(), u"Пульт А");
        QCOMPARE(tile->protocolLabel()->text(), u"Protocol Surgard");
        QCOMPARE(tile->addressLabel()->text(), u"127.0.0.1:9100");
        QCOMPARE(tile->statusLabel()->text(), line);
        QCOMPARE(labelColour(tile->statusLabel()), colourAt(colour));
        // isVisibleTo() tells whether the label would show within its tile, whatever the state of
        // the window around it.
        QCOMPARE(tile->reasonLabel()->isVisibleTo(tile), !reason.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(tile->reasonLabel()->text(), reason);
        QCOMPARE(tile->localOnlyLabel()->isVisibleTo(tile), pending);
        QCOMPARE(tile->localOnlyLabel()->text(), u"Only on this machine — not saved to the server");
    }

    // Without a name a receiver goes by its address; a protocol the console does not know by
    // its id in capitals; each language puts "protocol" where it goes.
    void aTileNamesItsReceiver_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("protocol");
        // A name made of spaces counts as blank, so the tile falls back to the address just as it
        // does for an empty one.
        QTest::newRow("blank name") << ReceiverBuilder("a").named("  ").at(9100).build()
                                    << AppLocale::en << "127.0.0.1:9100"
                                    << "Protocol Surgard";
        // For a serial port the address is the device with its line settings, speed first, and it
        // takes the place of host and port.
        QTest::newRow("COM port")
            << ReceiverBuilder("a").named("").onComPort("/dev/ttyUSB0").build() << AppLocale::en
            << "/dev/ttyUSB0 · 9600-8-N-1"
            << "Protocol Surgard";
        QTest::newRow("unknown protocol")
            << ReceiverBuilder("a").named("X").protocol("ademco-685").build() << AppLocale::en
            << "X"
            << "Protocol ADEMCO-685";
        // The two languages place the word differently: before the protocol's name in Russian and
        // after it in Kazakh. A fixed prefix joined to the name would fail one of them.
        QTest::newRow("ru") << ReceiverBuilder("a").named("X").protocol("sia-dc09").build()
                            << AppLocale::ru << "X"
                            << "Протокол SIA DC-09 (ADM-CID)";
        QTest::newRow("kk") << ReceiverBuilder("a").named("X").build() << AppLocale::kk << "X"
                            << "Surgard протоколы";
    }

    void aTileNamesItsReceiver()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(AppLocale, locale);
        QFETCH(QString, name);
        QFETCH(QString, protocol);
        // Replaces the English set by init(), and does so before the page is built, so the tiles
        // are created with the texts of this language.
        setCurrentTexts(appTextsFor(locale));
        PageBed bed;
        bed.relay().put([&](RelayState& s) { s.receivers = {receiver}; });
        QCOMPARE(bed.tile(0)->nameLabel()->text(), name);
        QCOMPARE(bed.tile(0)->protocolLabel()->text(), protocol);
    }

    // The engine publishes with every routed event. With the same receivers in the same order
    // the tiles stay and only the one whose receiver changed shows anew; another list lays them
    // out once more.
    void theTilesStayWhileTheReceiversDo()
    {
        PageBed bed;
        bed.relay().put([](RelayState& s) { s.receivers = receiverList(100); });
        const QList<ReceiverListTile*> tiles = bed.section().tiles();
        QCOMPARE(tiles.size(), 100);
        // The remainder keeps the statuses to r0, r1 and r2, so r3 never gets one and must still
        // read as stopped. The feed entry makes each round look like a routed event.
        for (int i = 0; i < 50; ++i) {
            bed.relay().put([i](RelayState& s) {
                s.channelStatuses.insert(QStringLiteral("r%1").arg(i % 3), statusOf(true, true));
                s.addToFeed(RelayFeedEntry{});
            });
        }
        // Compares pointers: after 50 updates the tiles must be the same widgets, or focus and
        // hover would be lost with each event.
        QCOMPARE(bed.section().tiles(), tiles);
        QCOMPARE(tiles.at(1)->statusLabel()->text(), u"Connected");
        QCOMPARE(tiles.at(3)->statusLabel()->text(), u"Link stopped");

        // Removing r1 moves r2 up to index 1. Its tile still says connected because statuses are
        // kept by receiver id and not by position in the list. The old list of tiles is not used
        // past this point.
        bed.relay().put([](RelayState& s) { s.receivers.removeAt(1); });
        QCOMPARE(bed.section().tiles().size(), 99);
        QCOMPARE(bed.tile(1)->nameLabel()->text(), u"Пульт r2");
        QCOMPARE(bed.tile(1)->statusLabel()->text(), u"Connected");
    }

    void withoutReceiversOnlyTheEmptyTextAndAdd()
    {
        // Starts from the complete fake set and swaps only the diagnostics, since the bed would
        // replace a set that has no editor.
        RelayDialogs dialogs = FakeRelayDialogs().dialogs();
        QWidget* panel = nullptr;
        dialogs.diagnostics = [&panel](ProviderScope&, QWidget* parent) {
            // Keeps the widget for the checks below and returns it in the same step. The parent
            // passed in owns it.
            return panel = new QLabel(QStringLiteral("diagnostics"), parent);
        };
        PageBed bed(dialogs);
        QVERIFY(bed.section().tiles().isEmpty());
        QVERIFY(bed.section().emptyText()->isVisible());
        QCOMPARE(bed.section().emptyText()->text(),
                 u"No receivers configured. Events stay inside Zorvel.");
        QVERIFY(bed.section().addButton()->isVisible());
        QVERIFY(panel && panel->isVisible());
        QVERIFY(bed.page->diagnosticsSlot()->isAncestorOf(panel));

        bed.relay().put([](RelayState& s) { s.receivers = receiverList(1); });
        QVERIFY(!bed.section().emptyText()->isVisible());
    }

    // The editor opens on the new receiver's defaults, with the channels the others hold; only
    // a receiver it hands back is added, once, and saved on the server.
    void addingAReceiver_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("saved");
        // The first number is how often the editor calls back. In the last row it hands in the
        // same receiver twice, and the second answer must be ignored: the list ends at three
        // receivers, with one server save.
        QTest::newRow("dismissed") << 1 << false;
        QTest::newRow("saved") << 1 << true;
        QTest::newRow("saved, and answered again") << 2 << true;
    }

    void addingAReceiver()
    {
        QFETCH(int, answers);
        QFETCH(bool, saved);
        PageBed bed;
        // This receiver has no port, so it holds no channel and must be missing from the owners
        // passed to the editor.
        const ReceiverConfig noAddress = ReceiverBuilder("b").named("B").at(0);
        bed.relay().put([&](RelayState& s) {
            s.receivers = {ReceiverBuilder("a").named("  ").at("10.0.0.5", 9100), noAddress};
        });
        bed.section().addButton()->setFocus();
        QTest::keyClick(bed.section().addButton(), Qt::Key_Return);

        QCOMPARE(bed.fakes.editorCalls.size(), 1);
        // A reference into the recorded calls. It holds as long as no further editor call is
        // appended, and none is made in this test.
        const FakeRelayDialogs::EditorCall& call = bed.fakes.editorCalls.first();
        QVERIFY(call.isNew);
        // A receiver that has not been added yet cannot be deleted, so the editor gets no delete
        // action. The suggested name counts on from the two receivers already there.
        QVERIFY(!call.onDelete);
        QCOMPARE(call.receiver.name, u"Receiver 3");
        QVERIFY(call.receiver.id.startsWith('r'));
        // Microseconds of the clock, made unique within the millisecond.
        const qint64 micros = call.receiver.id.mid(1).toLongLong();
        QVERIFY(micros >= bed.time->nowMs() * 1000 && micros < (bed.time->nowMs() + 1) * 1000);
        // The name has been checked already and is cleared here, so that one comparison covers all
        // the other fields against the builder's defaults for the same id.
        QCOMPARE(call.receiver.copyWith([](ReceiverConfig& r) { r.name.clear(); }),
                 ReceiverBuilder(call.receiver.id).build());
        QCOMPARE(call.owners, (QMap<QString, QString>{{"tcp:10.0.0.5:9100", "10.0.0.5:9100"}}));

        const ReceiverConfig edited = call.receiver.copyWith([](ReceiverConfig& r) {
            r.name = QStringLiteral("Пульт охраны");
            r.enabled = false;
        });
        for (int i = 0; i < answers; ++i)
            call.done(saved ? std::optional(edited) : std::nullopt);

        QCOMPARE(bed.state().receivers.size(), saved ? 3 : 2);
        QCOMPARE(bed.section().tiles().size(), saved ? 3 : 2);
        QCOMPARE(bed.relay().serverSaves, saved ? QStringList{edited.id} : QStringList());
        if (saved) {
            // The new receiver goes to the end of the list and becomes the selected one. It was
            // switched off in the editor, and it is saved on the server all the same.
            QCOMPARE(bed.state().receivers.last(), edited);
            QCOMPARE(bed.state().selectedReceiverId, edited.id);
            QCOMPARE(bed.tile(2)->nameLabel()->text(), u"Пульт охраны");
        }
    }

    void retrySavesTheUnsavedReceiversAgain()
    {
        PageBed bed;
        bed.relay().put([](RelayState& s) {
            s.receivers = receiverList(3);
            // Only r0 and r2 are waiting, so the retry must leave r1 out. Their tiles carry the
            // local-only line, and the banner adds its own opening words to the notice from the
            // state.
            s.pendingServerSave = {QStringLiteral("r0"), QStringLiteral("r2")};
            s.serverSaveNotice = QStringLiteral("No right to edit receivers (CMS_RELAY_MANAGE)");
        });
        RelaySaveErrorBanner* banner = bed.page->saveError();
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), u"Settings were not saved on the server: No right to edit "
                                 u"receivers (CMS_RELAY_MANAGE)");
        QVERIFY(bed.tile(0)->localOnlyLabel()->isVisible());
        QVERIFY(!bed.tile(1)->localOnlyLabel()->isVisible());

        banner->retryButton()->setFocus();
        QTest::keyClick(banner->retryButton(), Qt::Key_Space);
        QCOMPARE(bed.relay().serverSaves, (QStringList{"r0", "r2"}));

        // Only the notice is cleared here, and that is enough to take the banner away.
        bed.relay().put([](RelayState& s) { s.serverSaveNotice.reset(); });
        QVERIFY(!banner->isVisible());
    }

    // The reload asks the server once and cannot be pressed again while the load runs.
    void theReloadWaitsForTheLoad()
    {
        PageBed bed;
        // Lets queued events run first, so that a load started by opening the page is already part
        // of the count read next. Otherwise it could be taken for the effect of the press.
        QTest::qWait(0);
        const int before = bed.relay().configLoads;
        RelayPageHeader* header = bed.page->header();
        header->reloadButton()->press();
        QCOMPARE(bed.relay().configLoads, before + 1);
        QCOMPARE(header->reloadButton()->toolTip(), u"Reload settings from the server");

        // The loading state is set by hand, which holds the page in the middle of a load for as
        // long as the checks need.
        bed.relay().put([](RelayState& s) { s.serverConfigLoading = true; });
        QVERIFY(!header->reloadButton()->isVisible());
        QVERIFY(!header->reloadButton()->isPressable());
        QVERIFY(header->spinner()->isVisible());
        // Calls the button directly although it is hidden, to show that the press itself is
        // refused and not merely out of the mouse's reach. The count stays at the one load from
        // before.
        header->reloadButton()->press();
        QCOMPARE(bed.relay().configLoads, before + 1);

        bed.relay().put([](RelayState& s) {
            s.serverConfigLoading = false;
            // The workstation's id arrives together with the end of the load, and the header must
            // show it from the same update.
            s.machineId = QStringLiteral("ws-7f3a");
        });
        QVERIFY(header->reloadButton()->isVisible());
        QVERIFY(!header->spinner()->isVisible());
        QCOMPARE(header->workstationLabel()->text(), u"Workstation: ws-7f3a");
    }

    // The engine's notice comes before the save error; a managed workstation says what the
    // server decides and what stays as set here.
    void theNoticesShowInOrder()
    {
        PageBed bed;
        QVERIFY(!bed.page->managedNote()->isVisible());
        QVERIFY(!bed.page->notice()->isVisible());
        QVERIFY(!bed.page->saveError()->isVisible());

        bed.relay().put([](RelayState& s) {
            s.serverConfigNotice =
                QStringLiteral("No receivers are assigned to this machine — running on local "
                               "settings");
            s.serverSaveNotice = QStringLiteral("Could not save the receiver on the server");
        });
        QVERIFY(bed.page->notice()->isVisible());
        QVERIFY(bed.page->saveError()->isVisible());
        // Compares the vertical positions to fix the order from top to bottom: notice, save error,
        // then the receivers.
        QVERIFY(bed.page->notice()->y() < bed.page->saveError()->y());
        QVERIFY(bed.page->saveError()->y() < bed.page->receivers()->y());

        bed.relay().put([](RelayState& s) {
            s.managedByServer = true;
            // The notice is cleared in the same update that turns on managed mode, so the page has
            // to hide one box and show the other at once.
            s.serverConfigNotice.reset();
        });
        QVERIFY(bed.page->managedNote()->isVisible());
        QVERIFY(!bed.page->notice()->isVisible());
        QCOMPARE(bed.page->managedNote()->text(),
                 u"The server assigns this workstation's receivers and their settings. The "
                 u"channel keepalive and the Sur-Gard frame format stay as they are set on this "
                 u"machine.");
    }

    // Tab reaches the tiles in list order; Enter opens the receiver's settings.
    void aTileOpensItsSettingsFromTheKeyboard()
    {
        PageBed bed;
        bed.relay().put([](RelayState& s) { s.receivers = receiverList(3); });
        bed.tile(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bed.tile(0), Qt::Key_Tab);
        QVERIFY(bed.tile(1)->hasFocus());
        // The real settings dialog is looked for among the window's children. There must be
        // exactly one, and it must belong to r1, the tile that Tab moved to and not the one
        // focused first.
        QTest::keyClick(bed.tile(1), Qt::Key_Return);
        const QList<ReceiverSettingsDialog*> dialogs =
            childrenOf<ReceiverSettingsDialog>(&bed.window);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first()->receiverId(), u"r1");
        QVERIFY(dialogs.first()->isVisible());
    }
};

// Supplies the entry point that runs this class. The .moc include has to follow the class, because
// the generated code refers to its definition.
ZT_WIDGET_TEST_MAIN(ForwardingPageTest)
#include "ForwardingPageTest.moc"
