// The incident history opened from the journal over the double's own journal, in Russian, Kazakh
// and English. With SHOTS naming a folder, each is also written there as
// journal-history-<lang>.png.
#include "app/LocaleNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/widgets/JournalEventList.h"
#include "areas/journal/widgets/JournalEventListModel.h"
#include "areas/journal/widgets/JournalScreen.h"
#include "areas/monitoring/widgets/IncidentHistoryDialog.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;

// Each language row signs in against the service double, puts the journal screen in a window and
// narrows it to alarms. It then presses Enter on the first row that carries an incident id. Each
// step waits for the state the next one reads, because the journal loads asynchronously. The row
// passes when the dialog found under the window has the same incident id, reaches its entries and
// fits the window.
class JournalHistoryOpeningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, failed ones included, so the Russian texts are back
    // before the next row starts.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Enter on a row of an alarm opens that incident's history, with the double's records.
    void enterOnAnAlarmRowOpensItsHistory_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::newRow("ru") << int(AppLocale::ru) << "ru";
        QTest::newRow("kk") << int(AppLocale::kk) << "kk";
        QTest::newRow("en") << int(AppLocale::en) << "en";
    }
    void enterOnAnAlarmRowOpensItsHistory()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        SignedIn console(SignedInOptions{.overrides = {incidentHistoryOpenerOverride()}});
        console.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        // Declared after console, so it is destroyed first, taking the screen with it while the
        // scope the screen was built on still exists.
        QWidget window;
        paintAsPage(window);
        window.resize(1280, 800);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* screen = new JournalScreen(*console.scope, &window);
        column->addWidget(screen);
        window.show();
        // The event types are part of the condition because the loop below looks for ALARM among
        // them.
        const auto loaded = [&] {
            const JournalState& state = console.scope->read(journalFilterProvider);
            return !state.loading && !state.events.isEmpty() && !state.eventTypes.isEmpty();
        };
        QVERIFY(awaitUntil(loaded));
        // The alarms, which come with their incidents.
        for (const JournalEventType& type : console.scope->read(journalFilterProvider).eventTypes) {
            if (type.name == u"ALARM")
                console.scope->notifier(journalFilterProvider).selectJournalEventType(type.id);
        }
        // Right after the choice loaded() may still be true for the unfiltered page. The type id
        // and a second journal/filter request show that the filtered load was at least asked for.
        QVERIFY(awaitUntil([&] {
            return loaded() && !console.scope->read(journalFilterProvider).typeId.isEmpty() &&
                   console.service.requestsTo("journal/filter").size() >= 2;
        }));

        JournalEventList* list = screen->list();
        int row = -1;
        QString incident;
        for (int i = 0; i < list->model().rowCount() && row < 0; ++i) {
            const JournalEvent* entry = list->model().eventAt(i);
            if (entry && !entry->incidentId.value_or(QString()).isEmpty()) {
                row = i;
                incident = *entry->incidentId;
            }
        }
        QVERIFY2(row >= 0, "the double's first page of alarms holds none with its incident");
        list->rows()->setFocus();
        // Enter acts on the current row, so the row is made current before the key is sent.
        list->rows()->setCurrentIndex(list->model().index(row));
        QTest::keyClick(list->rows(), Qt::Key_Return);

        auto* dialog = window.findChild<IncidentHistoryDialog*>("incidentHistoryDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->incidentId(), incident);
        QVERIFY(awaitUntil([dialog] { return dialog->shown() == IncidentHistoryShown::entries; }));
        QTest::qWait(50);
        QVERIFY(fitsIn(*dialog, window));
        QVERIFY(saveShot(window, "journal-history-" + lang));
    }
};

ZT_WIDGET_TEST_MAIN(JournalHistoryOpeningTest)
#include "JournalHistoryOpeningTest.moc"
