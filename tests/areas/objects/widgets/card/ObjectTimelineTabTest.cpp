/*
 * Checks a hub's chronology tab: the filter chips, the look of a single entry, the choice of a
 * period, and the progress and empty states, and takes shots of it in three languages. A
 * TimelineFrame puts the tab on a signed-in double and gives access to the history stored there
 * and to the requests received. The tab asks for nothing when it is built; a request goes out only
 * on reloadObjectTimeline() or a picked day, so tests await those futures before they read the
 * cards. Filtering by chip works on what is already loaded, which is why the tests count requests.
 */
#include "areas/objects/widgets/card/ObjectTimelineTab.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/texts/ObjectTimelineTexts.h"
#include "areas/objects/widgets/card/TimelineEntryCard.h"
#include "areas/objects/widgets/card/TimelineFilterChip.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoObjectHistory.h"
#include "devserver/DemoService.h"
#include "kit/components/DateTimePickers.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/ScriptedPickers.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

using namespace zt;
using namespace zt::testing;

namespace object_timeline_tab_test {

using TimelineDate = ObjectTimelineTab::TimelineDate;

// All entries share one date, so tests tell them apart by type and title. An argument left out
// goes in as an empty string, not as a missing key; rows that need a key to be absent write their
// JSON themselves.
QJsonObject entry(const char* type, const char* title, const char* message = "",
                  const char* createdBy = "")
{
    return {{"type", type},
            {"title", title},
            {"message", message},
            {"createDate", "2026-12-15T10:20:00"},
            {"createdBy", createdBy}};
}

// A hub's chronology tab on the double, in a window of the console's smallest size.
struct TimelineFrame
{
    // An empty number stands for a hub that has none; the default is a hub whose history the
    // double holds.
    explicit TimelineFrame(const QString& number = QStringLiteral("1001"))
        : console(
              SignedInOptions{.overrides = {dateTimePickersProvider.overrideWithValue(pickers)}})
    {
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        tab = new ObjectTimelineTab(*console.scope, number, &window);
        column->addWidget(tab);
        window.resize(956, 538);
        window.show();
    }
    // The texts outlive the frame, so a test that chose another language leaves Russian for the
    // next one.
    ~TimelineFrame() { setCurrentTexts(AppTextsRu); }

    ObjectCardNotifier& card() { return console.scope->notifier(objectCardProvider); }
    // The double's own store: a test can replace a hub's history here before a reload, or read it
    // to work out what the tab should list.
    dev::DemoObjectHistory& history()
    {
        return console.service.service().area<dev::DemoObjectHistory>();
    }
    // Requests for the history in the order they came. The path is given here without its /api/v1
    // prefix, while queueing an answer on the server takes it whole.
    QList<dev::ReceivedRequest> requests()
    {
        return console.service.requestsTo(QStringLiteral("web/incidents/history"));
    }
    // Titles as the cards show them, from first to last, so a comparison checks the order as well
    // as the choice of entries.
    QStringList titles() const
    {
        QStringList shown;
        for (TimelineEntryCard* card : tab->entryCards())
            shown.append(card->titleText());
        return shown;
    }

    // Declared before the console because the console's initializer passes the pickers on. The
    // window stands after the console and so is destroyed first, together with the tab that uses
    // the scope.
    std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
    SignedIn console;
    QWidget window;
    ObjectTimelineTab* tab = nullptr;
};

} // namespace object_timeline_tab_test

using namespace object_timeline_tab_test;

class ObjectTimelineTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A chip narrows the loaded history to the exact type, in the history's order, and asks the
    // service for nothing.
    void theChipsFilterByTheExactType_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<QStringList>("titles");
        // The last entry has the type "alarm" in small letters. It shows under "All" but not under
        // "Alarms", since types are compared with case; "Armed" likewise has no chip but "All".
        QTest::newRow("All") << 0 << QStringList{"Alarm 1", "Battery", "Armed", "Alarm 2", "alarm"};
        QTest::newRow("Alarms") << 1 << QStringList{"Alarm 1", "Alarm 2"};
        QTest::newRow("Events") << 2 << QStringList{"Battery"};
    }
    void theChipsFilterByTheExactType()
    {
        QFETCH(int, chip);
        QFETCH(QStringList, titles);
        TimelineFrame frame;
        // Replaces the history of hub 1001, the frame's default number. The tab sees it only after
        // the reload below.
        frame.history().setData("1001",
                                QJsonArray{entry("ALARM", "Alarm 1"), entry("TECHNICAL", "Battery"),
                                           entry("ARM", "Armed"), entry("ALARM", "Alarm 2"),
                                           entry("alarm", "alarm")});
        QVERIFY(await(frame.tab->reloadObjectTimeline()));
        // Counted after the reload, so that a request caused by the chip itself would show as a
        // difference.
        const qsizetype asked = frame.requests().size();
        // The chip is worked from the keyboard, which also checks that it can take the focus and
        // answers to Space.
        frame.tab->chips().at(chip)->setFocus();
        QTest::keyClick(frame.tab->chips().at(chip), Qt::Key_Space);
        QCOMPARE(frame.titles(), titles);
        // Exactly one chip may be lit, so choosing one has to put out the one lit before.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(frame.tab->chips().at(i)->isSelected(), i == chip);
        QCOMPARE(frame.requests().size(), asked);
    }

    // An alarm card is red with the danger triangle; the others are neutral. A missing title
    // shows "—", the meta line joins what there is.
    void theCardsShowTheirEntry_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("meta");
        // The meta line joins the date and the initiator with " · ". If one is missing the
        // separator goes with it, as the "no date" row shows with just "Initiator: App", and with
        // neither the line is empty. The date is shown as the service sent it.
        QTest::newRow("alarm with all")
            << entry("ALARM", "Fire", "Smoke", "Operator") << true << "Fire"
            << "Smoke"
            << "2026-12-15T10:20:00 · Initiator: Operator";
        QTest::newRow("untitled technical") << entry("TECHNICAL", "") << false << "—"
                                            << ""
                                            << "2026-12-15T10:20:00";
        QTest::newRow("no date") << QJsonObject{{"type", "ARM"}, {"createdBy", "App"}} << false
                                 << "—"
                                 << ""
                                 << "Initiator: App";
        QTest::newRow("nothing") << QJsonObject{} << false << "—"
                                 << ""
                                 << "";
    }
    void theCardsShowTheirEntry()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, alarm);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, meta);
        setCurrentTexts(appTextsFor(AppLocale::en));
        // The card is made straight from an entry, with no tab or service, so even an entry with
        // no fields at all can be tried.
        TimelineEntryCard card(HubIncidentHistoryItem::fromJson(json));
        QCOMPARE(card.isAlarm(), alarm);
        QCOMPARE(card.icon()->icon()->name,
                 alarm ? QStringLiteral("dangerTriangle") : QStringLiteral("settings"));
        QCOMPARE(card.titleText(), title);
        QCOMPARE(card.messageText(), message);
        QCOMPARE(card.metaText(), meta);
        setCurrentTexts(AppTextsRu);
    }

    // Each picked day reloads; the period goes only once both days are picked, and a cancelled
    // picker changes nothing. The picker opens at today, from 2020 to a year ahead.
    void aPickedPeriodReloadsTheHistory()
    {
        TimelineFrame frame;
        const QDate today = QDate::currentDate();
        // Used up in order, one for each picker opened: the first day, a cancel, then the last
        // day.
        frame.pickers->dateAnswers = {QDate(2026, 12, 1), std::nullopt, QDate(2026, 12, 9)};
        QVERIFY(await(frame.tab->pickTimelineDate(TimelineDate::from)));
        QCOMPARE(frame.tab->dateButtonText(TimelineDate::from), QStringLiteral("2026-12-01"));
        QCOMPARE(frame.requests().size(), 1);
        QVERIFY(!frame.requests().last().query.hasQueryItem(QStringLiteral("start")));

        QVERIFY(await(frame.tab->pickTimelineDate(TimelineDate::to)));
        QCOMPARE(frame.requests().size(), 1);
        // After the cancel the button still carries its caption. It is compared with the text
        // source and not with a literal, since the test sets no language.
        QCOMPARE(frame.tab->dateButtonText(TimelineDate::to), ObjectTimelineTexts::dateTo());

        QVERIFY(await(frame.tab->pickTimelineDate(TimelineDate::to)));
        QCOMPARE(frame.requests().size(), 2);
        const QUrlQuery& sent = frame.requests().last().query;
        QCOMPARE(sent.queryItemValue(QStringLiteral("start")),
                 QStringLiteral("2026-12-01T00:00:00"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("end")), QStringLiteral("2026-12-09T23:59:59"));
        // All three openings start at today: the picker for the last day does not start from the
        // first day already picked. Today is read once at the top for all of them.
        for (const QList<QDate>& opened : frame.pickers->dateOpenings)
            QCOMPARE(opened, (QList<QDate>{today, QDate(2020, 1, 1), today.addDays(365)}));

        // What the double holds for the period is what the tab lists.
        QStringList expected;
        // The expected titles are worked out from the double's own history with both ends
        // included, so an entry at 23:59:59 on 9 December still belongs to the period while one at
        // midnight on the 10th does not.
        const QDateTime start(QDate(2026, 12, 1), QTime(0, 0));
        const QDateTime end(QDate(2026, 12, 9), QTime(23, 59, 59));
        for (const QJsonValue& item : frame.history().historyOf("1001")) {
            const QDateTime at = QDateTime::fromString(item[u"createDate"].toString(), Qt::ISODate);
            // An untitled entry is expected as a dash, just as its card shows it.
            if (at >= start && at <= end)
                expected.append(item[u"title"].toString().isEmpty() ? QStringLiteral("—")
                                                                    : item[u"title"].toString());
        }
        QCOMPARE(frame.titles(), expected);
    }

    // While the history loads the tab shows progress; an empty or failed history, or a hub
    // without a number, shows the empty text.
    void theTabShowsProgressThenEntriesOrEmpty_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("empty");
        QTest::newRow("entries") << "1001" << 200 << false;
        QTest::newRow("server error") << "1001" << 500 << true;
        QTest::newRow("refused") << "1001" << 403 << true;
        QTest::newRow("no number") << "" << 200 << true;
    }
    void theTabShowsProgressThenEntriesOrEmpty()
    {
        QFETCH(QString, number);
        QFETCH(int, status);
        QFETCH(bool, empty);
        TimelineFrame frame(number);
        // The failing answer still carries an entry, so the empty text proves that the tab goes by
        // the outcome and not by whatever data came along.
        if (status != 200)
            frame.console.service.server().enqueue(
                "GET", "/api/v1/web/incidents/history",
                dev::CannedReply::envelope(QJsonArray{entry("ALARM", "x")}, status, "no", status));
        // The future is kept and not awaited at once, because progress can be seen only between
        // the start of the load and its answer.
        QFuture<void> loaded = frame.tab->reloadObjectTimeline();
        // Without a number no load begins: there is no progress to show, and the last check finds
        // that no request was sent.
        QCOMPARE(frame.tab->showsProgress(), !number.isEmpty());
        QVERIFY(await(loaded));
        QVERIFY(!frame.tab->showsProgress());
        QCOMPARE(frame.tab->showsEmpty(), empty);
        QCOMPARE(frame.tab->entryCards().isEmpty(), empty);
        QCOMPARE(frame.requests().size(), number.isEmpty() ? 0 : 1);
    }

    // The chronology of the double's hub with each chip, in each language, at the smallest
    // window.
    void shots_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("chip");
        for (const auto& [code, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
            for (int chip = 0; chip < 3; ++chip)
                QTest::addRow("%s %d", code, chip)
                    << int(locale) << QString::fromLatin1(code) << chip;
        }
    }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(int, chip);
        // Set before the frame is built, so the tab and its chips are made in the row's language.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        TimelineFrame frame;
        QVERIFY(await(frame.tab->reloadObjectTimeline()));
        // The filter is chosen by its type, in the same order as the chips: 0 is all, 1 alarms, 2
        // technical events. The names in the shot's file follow that order too, so the three lists
        // change together.
        frame.tab->selectFilter(QStringList{"ALL", "ALARM", "TECHNICAL"}.at(chip));
        // The shot shows the chips' own look, not the ring of the one that took the focus.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::qWait(30);
        // The double's hub needs at least one alarm and one technical entry, or the shot for that
        // chip would be an empty tab and fail here.
        QVERIFY(!frame.tab->entryCards().isEmpty());
        // Captions differ in length between the languages, so each chip is checked against the
        // smallest window in every one of them.
        for (TimelineFilterChip* shown : frame.tab->chips())
            QVERIFY(fitsIn(*shown, frame.window));
        // Chip 1 in Kazakh, for example, is saved as object-timeline-alarms-kk.
        QVERIFY(saveShot(frame.window,
                         QStringLiteral("object-timeline-%1-%2")
                             .arg(QStringList{"all", "alarms", "events"}.at(chip), lang)));
    }
};

ZT_WIDGET_TEST_MAIN(ObjectTimelineTabTest)
#include "ObjectTimelineTabTest.moc"
