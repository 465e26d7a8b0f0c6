// The journal screen over the double's journal, in Russian, Kazakh and English: at 1280×800,
// at the smallest window (956×538), narrow enough that the table scrolls sideways, with the
// error band, the filter panel with both sections open, active chips and the export menu, and
// the event location dialog over tiles the double draws. Each shot is checked
// to fit its window. With SHOTS naming a folder, each is also written there as
// journal-<variant>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/journal/tests_areas_journal_widgets
//       JournalScreenshotsTest
#include "api/ApiClients.h"
#include "api/config/ServiceConfig.h"
#include "app/LocaleNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/widgets/EventLocationDialog.h"
#include "areas/journal/widgets/JournalEventList.h"
#include "areas/journal/widgets/JournalEventListModel.h"
#include "areas/journal/widgets/JournalExportBlock.h"
#include "areas/journal/widgets/JournalFilterPanel.h"
#include "areas/journal/widgets/JournalFilterSection.h"
#include "areas/journal/widgets/JournalScreen.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "l10n/AppTexts.h"
#include "support/DoubleTiles.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace journalshots {

// A journal page of three days with every kind of row: categories, codes, severities, places
// and incidents, in the texts the service sends.
dev::CannedReply shotJournal(const dev::ReceivedRequest&)
{
    // One pattern of row. A row without a severity holds an empty string, not null, because the
    // loop below dereferences the pointer to decide whether to send the key.
    struct Kind
    {
        const char* type;
        const char* code;
        const char* severity;
        const char* text;
    };
    static const Kind kinds[] = {
        {"ALARM", "ALARM_INTRUSION", "CRITICAL", "ОПАСНАЯ ТРЕВОГА: Движение в зоне 2 -"},
        {"HUB_AVAILABLE", "HUB_OFFLINE", "WARNING", "Hub offline: connection lost"},
        {"SECURITY_DEACTIVATE", "DISARMED", "", "Снят с охраны пользователем Айгерім"},
        {"ALARM", "ALARM_FIRE", "ERROR", "Пожарная тревога, датчик дыма на кухне"},
        {"DEFECT", "BATTERY_LOW", "", "Low battery in the door sensor"},
        {"SECURITY_ACTIVATE", "ARMED", "SUCCESS", "Поставлен под охрану"},
        {"SERVICE", "UNKNOWN", "", "Плановое обслуживание"},
    };
    // Rows are counted back from today at 18:45:12, 4100 seconds apart. The last, i = 47, lies
    // 192700 seconds back, which is 2 days 5:31:40, so it falls at 13:13:32 two days earlier and
    // the page spans three dates.
    const QDateTime newest(QDate::currentDate(), QTime(18, 45, 12));
    QJsonArray content;
    for (int i = 0; i < 48; ++i) {
        // The seven kinds repeat in order, so rows 0, 7 and 14 are intrusion alarms. The
        // remainders by 3, 4 and 5 below run out of step with them, which mixes places, incidents
        // and objects over the kinds.
        const Kind& kind = kinds[i % 7];
        QJsonObject entry{
            {"id", QStringLiteral("shot-%1").arg(i)},
            {"createDate", newest.addSecs(-i * 4100).toString(Qt::ISODate)},
            {"eventDate", newest.addSecs(-i * 4100 - 3).toString(Qt::ISODate)},
            {"type", QJsonObject{{"name", kind.type}}},
            {"eventCode", kind.code},
            {"event", QString::fromUtf8(kind.text)},
            {"hubNumber", QString::number(1001 + i % 5)},
            {"hubId", QStringLiteral("0A1B2C%1").arg(i % 5)},
            {"objectName", i % 5 == 3 ? QString() : QStringLiteral("Кафе «Алтын» %1").arg(i % 5)},
            {"address", QStringLiteral("Алматы, пр. Абая %1").arg(10 + i % 5)},
        };
        // An empty severity leaves the key out of the entry altogether, as for the DISARMED rows,
        // rather than sending an empty value.
        if (*kind.severity)
            entry.insert("severity", kind.severity);
        // Rows 0, 3, 6 and so on up to 45 have a position. Dividing by 1000.0 keeps the fraction,
        // so row 3 lies at 43.2419; an integer division would put them all at one point.
        if (i % 3 == 0) {
            entry.insert("latitude", 43.2389 + i / 1000.0);
            entry.insert("longitude", 76.8897);
        }
        // Rows 0, 4, 8 and so on belong to an incident. Rows 0, 12, 24 and 36 have both an
        // incident and a position, so the combinations of the two all occur.
        if (i % 4 == 0)
            entry.insert("incidentId", QStringLiteral("inc-%1").arg(i));
        content.append(entry);
    }
    // The totals agree with the rows: 3 pages of 48 make 144. The request is not looked at, so
    // whatever filter or page is asked for, the answer is these same rows as page 0.
    return dev::CannedReply::envelope(
        QJsonObject{{"data", content}, {"page", 0}, {"totalPage", 3}, {"totalElements", 144}});
}

// A signed-in console with the journal screen filling a window of the given size. The constructor
// returns while the rows may still be on their way, so a test waits for loaded() before it looks
// at the table or takes a shot.
struct ShotFrame
{
    ShotFrame(QSize size, AppLocale locale, const QString& login = kOperator)
        : console(SignedInOptions{.login = login,
                                  .overrides = {tilesOfTheDouble()},
                                  .prepare = [](ServiceDouble& service) {
                                      // The canned journal takes the place of the double's own
                                      // answer to the filter request, so the shots do not depend
                                      // on what the double holds.
                                      service.server().route(
                                          "POST", QStringLiteral("/api/v1/journal/filter"),
                                          &shotJournal);
                                  }})
    {
        // The language is set before the screen is built, so its widgets get their first texts in
        // that language.
        console.scope->notifier(localeProvider).setLocale(locale);
        paintAsPage(window);
        window.resize(size);
        // Without margins the screen covers the whole window, and a shot of the window is a shot
        // of the screen.
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new JournalScreen(*console.scope, &window);
        column->addWidget(screen);
        window.show();
    }

    // Rows are required as well as the end of loading: a state that is idle but empty, as before
    // the first request or after a failed one, does not count.
    bool loaded()
    {
        const JournalState& state = console.scope->read(journalFilterProvider);
        return !state.loading && !state.events.isEmpty();
    }

    // The order of these members matters. They are destroyed in reverse, so the window goes first
    // and takes the screen, its child, with it while the console's scope still exists.
    SignedIn console;
    QWidget window;
    JournalScreen* screen = nullptr;
};

} // namespace journalshots

using namespace journalshots;

class JournalScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each data row as well, so a shot in Kazakh or English leaves no
    // texts behind for the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theScreen_data()
    {
        // The narrow variant is 720 wide, below the 956 of the smallest window, to force the table
        // to scroll sideways.
        addShotRows({shotAt1280, shotAt1366, shotAtSmallest, {"narrow", {720, 538}}});
    }
    void theScreen()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        ShotFrame frame(size, AppLocale(locale));
        // When the wait runs out, the failure prints the first 600 characters of the journal's
        // state, which tells a load that failed from one that never ended.
        QTRY_VERIFY2_WITH_TIMEOUT(
            frame.loaded(),
            qPrintable(frame.console.scope->read(journalFilterProvider).toString().left(600)),
            10000);
        // Gives the layout and painting that follow the new rows time to finish before anything is
        // measured.
        QTest::qWait(50);
        JournalEventList* list = frame.screen->list();
        QVERIFY(fitsIn(*list, frame.window));
        // The model mixes headers with rows. A header in first place and more than one item
        // together mean that something follows the header.
        QVERIFY(list->model().items().size() > 1);
        QVERIFY(list->model().items().first().isHeader());
        QScrollBar* sideways = list->sideways()->horizontalScrollBar();
        if (variant == "narrow") {
            // A maximum above 0 proves that the table is wider than its view. Scrolling a third of
            // the way, rather than to the end, leaves columns hidden on both sides in the shot.
            QVERIFY(sideways->maximum() > 0);
            sideways->setValue(sideways->maximum() / 3);
        }
        QVERIFY(saveShot(frame.window, "journal-" + variant + "-" + lang));
    }

    // The filter panel of someone who may export, with both sections open, a type, two codes
    // and an object number chosen, and the export menu open over it.
    void thePanelInUse_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void thePanelInUse()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        ShotFrame frame(size, AppLocale(locale), kHeadOfOperators);
        QTRY_VERIFY_WITH_TIMEOUT(frame.loaded(), 10000);
        JournalFilterPanel* panel = frame.screen->panel();
        // The event types are awaited on their own because loaded() looks at the rows alone, and
        // the search for ALARM below needs the types.
        QTRY_VERIFY_WITH_TIMEOUT(
            !frame.console.scope->read(journalFilterProvider).eventTypes.isEmpty(), 10000);
        JournalFilterNotifier& journal = frame.console.scope->notifier(journalFilterProvider);
        // The list is held by value, so the iterator into it and the id read through it stay valid
        // while the calls below change the notifier's state.
        const QList<JournalEventType> types =
            frame.console.scope->read(journalFilterProvider).eventTypes;
        const auto alarm =
            std::find_if(types.cbegin(), types.cend(),
                         [](const JournalEventType& t) { return t.name == u"ALARM"; });
        QVERIFY(alarm != types.cend());
        // These choices go through the notifier, not through clicks, so the panel must follow the
        // state. The table stays full whatever is chosen, as the canned reply ignores the filter.
        journal.selectJournalEventType(alarm->id);
        journal.toggleJournalEventCode(QStringLiteral("ALARM_INTRUSION"));
        journal.toggleJournalEventCode(QStringLiteral("ALARM_FIRE"));
        journal.setJournalObjectNumber(QStringLiteral("1001"));
        // Choosing a filter may have opened its section already.
        if (!panel->isTimeRangeExpanded())
            QTest::keyClick(panel->timeRangeSection()->toggle(), Qt::Key_Space);
        // Space toggles a section, so pressing it on one that is already open would close it;
        // hence the check before each key.
        if (!panel->isObjectNumberExpanded())
            QTest::keyClick(panel->objectNumberSection()->toggle(), Qt::Key_Space);
        QVERIFY(panel->isTimeRangeExpanded() && panel->isObjectNumberExpanded());
        // The object, then the two codes; the type shows as its category chip.
        QTRY_COMPARE_WITH_TIMEOUT(panel->activeChips().size(), 3, 5000);
        // Changing the filter can set off another load, so the rows are awaited again before the
        // shot.
        QTRY_VERIFY_WITH_TIMEOUT(frame.loaded(), 10000);
        QTest::qWait(50);
        QVERIFY(fitsIn(*panel, frame.window));

        JournalExportBlock* block = panel->exportBlock();
        QTRY_VERIFY_WITH_TIMEOUT(block->isExportEnabled(), 5000);
        // The window is grabbed before the menu opens. A menu is a window of its own and would not
        // be in this picture, so drawPopups adds it to the pixmap afterwards.
        QPixmap shot = frame.window.grab();
        // A menu may reach past a small window, as on a desktop; the large one shows it whole.
        if (variant == "1280") {
            block->openMenu();
            QTRY_VERIFY_WITH_TIMEOUT(block->menu() && block->menu()->isVisible(), 5000);
            // Both are top-level windows, so both rectangles are in screen coordinates and can be
            // compared directly.
            QVERIFY(frame.window.geometry().contains(block->menu()->geometry()));
            drawPopups(shot, frame.window, "QMenu");
            block->menu()->close();
        }
        QVERIFY(saveShot(shot, "journal-panel-" + variant + "-" + lang));
    }

    void theErrorBandAndTheMap_data()
    {
        // The columns are declared here because this test has one fixed size: its rows differ in
        // language alone and have no variant or size.
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::newRow("ru") << int(AppLocale::ru) << "ru";
        QTest::newRow("kk") << int(AppLocale::kk) << "kk";
        QTest::newRow("en") << int(AppLocale::en) << "en";
    }
    void theErrorBandAndTheMap()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        ShotFrame frame(QSize(1280, 800), AppLocale(locale));
        QTRY_VERIFY_WITH_TIMEOUT(frame.loaded(), 10000);

        // The rows stay under the band that tells why the last load failed.
        JournalState failed = frame.console.scope->read(journalFilterProvider);
        // The Kazakh row gets the Russian sentence too; English is the one language with a text of
        // its own here.
        failed.error = AppLocale(locale) == AppLocale::en
                           ? QStringLiteral("No connection to the server. Check your internet "
                                            "connection.")
                           : QStringLiteral("Нет соединения с сервером. Проверьте подключение к "
                                            "интернету.");
        // The failure is staged: a copy of the loaded state gets an error text and is handed to a
        // separate list, so the rows are still there, no request has to fail and the screen's own
        // state is untouched.
        JournalEventList band(*frame.console.scope, JournalListActions{});
        band.resize(960, 520);
        paintAsPage(band);
        band.show(failed, frame.console.scope->read(journalColumnWidthsProvider),
                  AppLocale(locale));
        // The list's own show with three arguments hides the one inherited from QWidget, so the
        // base class has to be named to make the widget visible.
        band.QWidget::show();
        QTest::qWait(50);
        QVERIFY(band.errorBand()->isVisible());
        QVERIFY(band.rows()->isVisible());
        QVERIFY(saveShot(band, "journal-error-" + lang));

        const GeoPosition almaty{43.238949, 76.889709};
        auto* dialog = EventLocationDialog::open(frame.screen, *frame.console.scope, almaty,
                                                 QStringLiteral("Тревога: движение в зоне 2"),
                                                 QStringLiteral("1001 · Abai avenue 10"));
        QVERIFY(dialog);
        // The position is written with six decimals, latitude first, exactly as it was given
        // above.
        QCOMPARE(dialog->coordinates()->text(), QStringLiteral("43.238949, 76.889709"));
        QCOMPARE(dialog->map()->camera().zoom, 16.0);
        TileLoader& tiles = frame.console.scope->read(tileLoaderProvider);
        // First wait for a tile request to start. If none does, the failure prints the tile
        // address pattern and the map's width and visibility, the likely reasons for a map that
        // asks for nothing.
        QTRY_VERIFY2_WITH_TIMEOUT(tiles.requestsStarted() > 0,
                                  qPrintable(tiles.source().urlTemplate + " " +
                                             QString::number(dialog->map()->width()) + " " +
                                             QString::number(dialog->map()->isVisible())),
                                  5000);
        // The lambda is called inside the macro's expression, so each poll walks the visible tiles
        // afresh. With no visible tiles it would return true at once, which is why the check for a
        // started request comes first.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const VisibleTile& tile : dialog->map()->viewport().tiles()) {
                    if (tiles.state(tile.key) != TileLoader::TileState::ready)
                        return false;
                }
                return true;
            }(),
            10000);
        QTest::qWait(50);
        // The card is measured rather than the dialog around it, as the card is what has to be
        // seen whole.
        QVERIFY(fitsIn(*dialog->card(), frame.window));
        QVERIFY(saveShot(frame.window, "journal-map-" + lang));
        dialog->closeDialog();
    }
};

ZT_TEST_MAIN(JournalScreenshotsTest)
#include "JournalScreenshotsTest.moc"
