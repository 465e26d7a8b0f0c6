/*
 * Checks the dialog that shows an incident's history, from opening through loading to its entries,
 * an empty note or a failure, and on to closing. A HistoryFrame supplies the window, the scope and
 * a double server; the dialog is opened over that window and sends its request, and the tests run
 * the event loop until its state leaves loading. Answers come either from the double's own
 * incidents or from a route set for one reserved id, which must be in place before the dialog
 * opens. The server's record of requests shows how often the dialog asked.
 */
#include "areas/monitoring/widgets/IncidentHistoryDialog.h"
#include "areas/journal/widgets/IncidentHistoryOpener.h"
#include "areas/monitoring/widgets/IncidentHistoryModel.h"
#include "areas/monitoring/widgets/IncidentHistoryTimeline.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "devserver/CannedReply.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtTest/QTest>

#include <functional>

using namespace zt;
using namespace zt::testing;

namespace incidenthistory {

using Answer = std::function<dev::CannedReply()>;

// An id used only with answerCanned, so a canned route never replaces the double's own answer for
// "inc-1" or "inc-2".
const QString kCanned = QStringLiteral("inc-canned");

// The path has no "/api/v1/" in front: requestsTo is given it as it is, while answerCanned adds
// the prefix for the route. Keeping it in one place makes the request that is answered and the one
// that is counted agree.
QString historyPath(const QString& id)
{
    return "web/incidents/" + id + "/history";
}

// Every entry has the same createDate, so a list of any length falls on a single day. The row
// count checked in eachAnswerShowsItsState relies on that.
QJsonArray manyEntries(int count)
{
    QJsonArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(QJsonObject{{"createDate", "2026-12-01T08:15:00Z"},
                                   {"label", "Entry " + QString::number(i)},
                                   {"severity", "warning"}});
    return entries;
}

struct HistoryFrame : MonitoringFrame
{
    // A blank widget is enough to get the window shown; the dialog then has something to lie over.
    HistoryFrame() { show(new QWidget); }

    // The handler keeps its own copy of the answer and calls it for each request, so a reply is
    // made afresh every time and the caller's function may go out of scope.
    void answerCanned(Answer answer)
    {
        double_.server().route("GET", "/api/v1/" + historyPath(kCanned),
                               [answer](const dev::ReceivedRequest&) { return answer(); });
    }

    // Opened over the window and waited for until its request has been answered.
    IncidentHistoryDialog* openLoaded(const QString& id)
    {
        // Null stands for both a dialog that did not open and one still loading when the wait ran
        // out, so one QVERIFY in the caller covers the two. A failed load counts as loaded: the
        // caller has to compare the state itself.
        IncidentHistoryDialog* dialog = IncidentHistoryDialog::open(&window, *scope, id);
        if (!dialog)
            return nullptr;
        return awaitUntil([dialog] { return dialog->shown() != IncidentHistoryShown::loading; })
                   ? dialog
                   : nullptr;
    }

    qsizetype asked(const QString& id) const { return double_.requestsTo(historyPath(id)).size(); }
};

} // namespace incidenthistory

using namespace incidenthistory;

// The test's data columns hold these two types, which the meta-type system has to know. The
// declarations stand at global scope, as the macro requires, and before the class that uses them.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(IncidentHistoryShown)

class IncidentHistoryDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Over real sockets: a demo incident of the double shows the entry its creation wrote.
    void aDemoIncidentShowsItsHistory()
    {
        HistoryFrame f;
        IncidentHistoryDialog* dialog = IncidentHistoryDialog::open(&f.window, *f.scope, "inc-1");
        QVERIFY(dialog);
        // This cannot race with the answer: replies are handled in the event loop, which has not
        // run since the dialog was opened.
        QCOMPARE(dialog->shown(), IncidentHistoryShown::loading);
        QVERIFY(dialog->spinner()->isVisibleTo(dialog));
        // The wait ends at any state other than loading, so a failed load is reported by the
        // comparison below at once and not as a timeout.
        QVERIFY(awaitUntil([dialog] { return dialog->shown() != IncidentHistoryShown::loading; }));
        QCOMPARE(dialog->shown(), IncidentHistoryShown::entries);
        QVERIFY(!dialog->entries().isEmpty());
        QCOMPARE(dialog->entries().first().label, QString("Created"));
        QVERIFY(dialog->timeline()->isVisibleTo(dialog));
        QVERIFY(!dialog->spinner()->isVisibleTo(dialog));
        QCOMPARE(dialog->message(), QString());
    }

    // The journal's rows reach this dialog through the opener the console puts in place.
    void theJournalsRowsOpenThisDialog()
    {
        HistoryFrame f;
        // This second scope only provides the opener. The dialog itself gets the frame's scope
        // through the call, and so reaches the double server.
        ProviderScope console({incidentHistoryOpenerOverride()});
        const IncidentHistoryOpener& opener = console.read(incidentHistoryOpenerProvider);
        QVERIFY(opener.open);
        opener.open(&f.window, *f.scope, "inc-1");
        // The opener's result is not used here, so the dialog is found by its object name under
        // the top-level window. If none is found the cast keeps the null, and the check below
        // catches it.
        auto* dialog = static_cast<IncidentHistoryDialog*>(
            f.window.window()->findChild<QWidget*>("incidentHistoryDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->incidentId(), QString("inc-1"));
        QVERIFY(awaitUntil([dialog] { return dialog->shown() == IncidentHistoryShown::entries; }));
    }

    // The dialog with a history of two days, in each language; with SHOTS naming a folder it
    // is written there as incident-history-<lang>.png.
    void theTimelineAsShown_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::newRow("ru") << int(AppLocale::ru) << "ru";
        QTest::newRow("kk") << int(AppLocale::kk) << "kk";
        QTest::newRow("en") << int(AppLocale::en) << "en";
    }
    void theTimelineAsShown()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        HistoryFrame f;
        // The texts are switched after the frame is built and before the dialog opens, so its
        // labels are created in the row's language.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        paintAsPage(f.window);
        f.window.resize(1280, 800);
        // Three entries fall on 1 December and one on the 2nd. They also differ in what they
        // carry: the first has neither employee nor comment, the third no severity, and the last a
        // comment without an employee, so the picture shows each of these layouts.
        const QJsonArray history{
            QJsonObject{{"createDate", "2026-12-01T08:15:00Z"},
                        {"label", "Инцидент создан"},
                        {"severity", "critical"}},
            QJsonObject{{"createDate", "2026-12-01T08:16:30Z"},
                        {"label", "Взят в работу"},
                        {"severity", "warning"},
                        {"employee", QJsonObject{{"name", "Айгерім Нұрланқызы"}}}},
            QJsonObject{{"createDate", "2026-12-01T08:40:02Z"},
                        {"label", "Группа прибыла"},
                        {"comment", "Дверь закрыта, следов проникновения нет"},
                        {"employee", QJsonObject{{"name", "Дмитрий Ковалёв"}}}},
            QJsonObject{{"createDate", "2026-12-02T07:05:00Z"},
                        {"label", "Инцидент закрыт"},
                        {"severity", "success"},
                        {"comment", "Ложная тревога"}},
        };
        f.answerCanned([history] { return dev::CannedReply::envelope(history); });
        IncidentHistoryDialog* dialog = f.openLoaded(kCanned);
        QVERIFY(dialog);
        QCOMPARE(dialog->shown(), IncidentHistoryShown::entries);
        QTest::qWait(50);
        // The card is measured and not the dialog, as it is the card that holds the content and
        // could outgrow the window.
        QVERIFY(fitsIn(*dialog->card(), f.window));
        QVERIFY(saveShot(f.window, "incident-history-" + lang));
        setCurrentTexts(AppTextsRu);
    }

    void eachAnswerShowsItsState_data()
    {
        // Each row gives an answer and the state, message and number of entries it must lead to. A
        // failure of any kind has the same message, and a state other than entries leaves the list
        // at 0.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<IncidentHistoryShown>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("entries");
        const QString failed = QStringLiteral("Could not load the incident history");
        const QString none = QStringLiteral("No records");
        QTest::newRow("an empty list")
            << Answer([] { return dev::CannedReply::envelope(QJsonArray()); })
            << IncidentHistoryShown::empty << none << 0;
        // An answer without data counts as an empty history, not as a failure, and reads the same
        // as an empty list.
        QTest::newRow("no data at all")
            << Answer([] { return dev::CannedReply::envelope(QJsonValue::Undefined); })
            << IncidentHistoryShown::empty << none << 0;
        QTest::newRow("data that is no list") << Answer([] {
            return dev::CannedReply::envelope(QJsonObject{{"label", "x"}});
        }) << IncidentHistoryShown::failed << failed
                                              << 0;
        // One element of the wrong type fails the whole answer; it is not skipped to leave an
        // empty list, which would read as "No records".
        QTest::newRow("an element that is no object")
            << Answer([] { return dev::CannedReply::envelope(QJsonArray{"Created"}); })
            << IncidentHistoryShown::failed << failed << 0;
        QTest::newRow("a server error") << Answer([] {
            return dev::CannedReply::json(500, QJsonObject{{"code", 500}});
        }) << IncidentHistoryShown::failed
                                        << failed << 0;
        // Here no HTTP answer arrives at all, so the dialog has to leave its loading state on the
        // error of the connection.
        QTest::newRow("a dropped connection") << Answer([] { return dev::CannedReply::drop(); })
                                              << IncidentHistoryShown::failed << failed << 0;
        QTest::newRow("ten thousand entries")
            << Answer([] { return dev::CannedReply::envelope(manyEntries(10000)); })
            << IncidentHistoryShown::entries << QString() << 10000;
    }
    void eachAnswerShowsItsState()
    {
        QFETCH(Answer, answer);
        QFETCH(IncidentHistoryShown, shown);
        QFETCH(QString, message);
        QFETCH(int, entries);
        HistoryFrame f;
        f.answerCanned(answer);
        IncidentHistoryDialog* dialog = f.openLoaded(kCanned);
        QVERIFY(dialog);
        QCOMPARE(dialog->shown(), shown);
        QCOMPARE(dialog->message(), message);
        QCOMPARE(dialog->entries().size(), entries);
        // The timeline is hidden in every state but entries, so an empty or failed answer shows
        // its message alone.
        QCOMPARE(dialog->timeline()->isVisibleTo(dialog), shown == IncidentHistoryShown::entries);
        // The card stays within its bounds whatever it holds, and a long history is painted
        // lines of one list, not a widget an entry.
        QVERIFY(dialog->card()->width() <= IncidentHistoryDialog::kMaxWidth);
        QVERIFY(dialog->card()->height() <= IncidentHistoryDialog::kMaxHeight);
        QVERIFY(dialog->findChildren<QWidget*>().size() < 60);
        // The model has one row more than there are entries when they all share a day: 10000
        // entries give 10001 rows. The other rows of the data have no entries and skip this.
        if (entries > 0)
            QCOMPARE(dialog->timeline()->model().rowCount(), entries + 1);
    }

    // The answer is kept for the dialog's life: laying it out again asks nothing; only a new
    // dialog asks again.
    void oneRequestPerDialog()
    {
        HistoryFrame f;
        IncidentHistoryDialog* dialog = f.openLoaded("inc-2");
        QVERIFY(dialog);
        // A resize and a hide and show are what could make the dialog load again. The wait that
        // follows leaves time for a stray request to reach the server before they are counted.
        f.window.resize(900, 640);
        dialog->hide();
        dialog->show();
        QTest::qWait(50);
        QCOMPARE(f.asked("inc-2"), 1);
        dialog->closeDialog();
        // The new dialog must ask for itself, so the count goes from 1 to 2; it would stay at 1 if
        // the first answer were kept beyond its dialog.
        QVERIFY(f.openLoaded("inc-2"));
        QCOMPARE(f.asked("inc-2"), 2);
    }

    void closesByItsButtonOrEscape_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("the Close button") << false;
        QTest::newRow("Escape") << true;
    }
    void closesByItsButtonOrEscape()
    {
        QFETCH(bool, escape);
        HistoryFrame f;
        // The guarded pointer turns null when the dialog is deleted, and the wait at the end looks
        // for exactly that: a dialog that was only hidden would not pass.
        QPointer<IncidentHistoryDialog> dialog = f.openLoaded("inc-1");
        QVERIFY(dialog);
        // The keyboard starts on "Close", so Enter or Space closes it as a click does.
        QCOMPARE(f.window.focusWidget(), static_cast<QWidget*>(dialog->closeButton()));
        // Both keys are sent to the Close button, which has the focus, so Escape has to work from
        // there and not only when the dialog itself receives it.
        if (escape)
            QTest::keyClick(dialog->closeButton(), Qt::Key_Escape);
        else
            QTest::keyClick(dialog->closeButton(), Qt::Key_Space);
        QVERIFY(awaitUntil([&dialog] { return dialog.isNull(); }));
    }

    // A dialog closed before its answer comes touches nothing when it does.
    void anAnswerAfterClosingIsDropped()
    {
        HistoryFrame f;
        QPointer<IncidentHistoryDialog> dialog =
            IncidentHistoryDialog::open(&f.window, *f.scope, "inc-1");
        QVERIFY(dialog);
        // Closed before the event loop has run, so the answer cannot have been handled yet.
        dialog->closeDialog();
        QVERIFY(awaitUntil([&dialog] { return dialog.isNull(); }));
        // The request must have reached the server, or there would be no late answer to test. The
        // last wait lets that answer come back; nothing is compared after it, as the test passes
        // by getting through without a crash.
        QVERIFY(awaitUntil([&f] { return f.asked("inc-1") == 1; }));
        QTest::qWait(50);
    }
};

ZT_WIDGET_TEST_MAIN(IncidentHistoryDialogTest)
#include "IncidentHistoryDialogTest.moc"
