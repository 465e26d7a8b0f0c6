/*
 * Drives a device's event log tab against a local double of the service and checks its pager, type
 * filter, period fields, map dialog and live rows. A ShownTab signs in, builds the tab in a plain
 * window and offers loaded(), which the tests call after an action that starts a request, before
 * they read the new state. Canned answers are queued through its prepare function, ahead of the
 * tab's first request, and days come from ScriptedPickers instead of a real calendar. The
 * interface texts are shared by the whole process, so the fixture sets English and its destructor
 * puts Russian back.
 */
#include "areas/objects/widgets/card/ObjectLogsTab.h"
#include "areas/devices/DevicesLive.h"
#include "areas/objects/card/ObjectLogsTabController.h"
#include "areas/objects/widgets/card/DateInputField.h"
#include "areas/objects/widgets/card/DeviceLogListModel.h"
#include "areas/objects/widgets/card/EventTypeFilterField.h"
#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/ScriptedPickers.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;

namespace object_logs_tab_test {

// The log request for the device that pharmacy() describes. The id in the path has to match that
// object's id, or an answer queued here would never be taken.
const QString kLogPath = QStringLiteral("/api/v1/noda/n-20/commands/logs");

// Built by hand, so no list of objects has to be loaded first. The id is also the deviceId of the
// live event delivered in aTypeHidesTheLiveRows; with another id that event would not belong to
// this log.
MonitoredObject pharmacy()
{
    MonitoredObject object;
    object.id = QStringLiteral("n-20");
    object.techId = QStringLiteral("n-20");
    object.type = MonitoredObjectType::noda;
    object.number = QStringLiteral("2002");
    return object;
}

// The tab over a window, in English, on the double.
struct ShownTab
{
    // A test that needs its own answers queues them in prepare, which is handed to the sign-in and
    // so comes before the tab exists and asks for its first page.
    explicit ShownTab(std::function<void(ServiceDouble&)> prepare = {})
        : console(SignedInOptions{.overrides = {dateTimePickersProvider.overrideWithValue(pickers)},
                                  .prepare = std::move(prepare),
                                  .live = devicesLiveHandlers()})
    {
        setCurrentTexts(AppTextsEn);
        window.resize(1280, 800);
        tab = new ObjectLogsTab(*console.scope, pharmacy(), &window);
        // No layout holds the tab, so it gets the window's size by hand.
        tab->resize(window.size());
        window.show();
    }
    ~ShownTab()
    {
        setCurrentTexts(AppTextsRu);
        // Objects waiting in deleteLater() are deleted now, while the window and the session are
        // still alive: the members go only after this body ends.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // True once the controller is not loading, false if that does not come in time. It returns at
    // once when nothing is loading, so it must follow an action that has already set the loading
    // state.
    bool loaded()
    {
        return awaitUntil([this] { return !tab->controller().state().loading; });
    }

    // The order of the members matters. The pickers come first because the console's initializer
    // passes them on, and the window comes after the console so that it goes, with the tab in it,
    // while the scope the tab uses still exists.
    std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
    SignedIn console;
    QWidget window;
    ObjectLogsTab* tab = nullptr;
};

// Gives the first line whose event has, or has not, a latitude key, and -1 if there is none. Lines
// without an event behind them, such as day headings, give null from rowAt and are skipped, so
// they never pass for rows without a place.
int firstLineWithPlace(const ObjectLogsTab& tab, bool place)
{
    const auto* model = static_cast<const DeviceLogListModel*>(tab.list()->model());
    for (int line = 0; line < model->rowCount(); ++line) {
        const QJsonObject* row = model->rowAt(line);
        if (row && row->contains(QStringLiteral("latitude")) == place)
            return line;
    }
    return -1;
}

} // namespace object_logs_tab_test

using namespace object_logs_tab_test;

class ObjectLogsTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first page in day groups with the pager under it; "← Back" waits for page 1.
    void theFirstPageShowsWithThePager()
    {
        ShownTab shown;
        QVERIFY(shown.loaded());
        QVERIFY(!shown.tab->showsProgress());
        QVERIFY(!shown.tab->showsEmpty());
        QVERIFY(shown.tab->showsPager());
        QCOMPARE(shown.tab->pageText(), QStringLiteral("Page 1 of 7"));
        QVERIFY(!shown.tab->backButton()->isPressable());
        QVERIFY(shown.tab->nextButton()->isPressable());
        // The model counts the day headings as lines too, so a full page of 50 events comes to
        // more than 50.
        QVERIFY(shown.tab->list()->model()->rowCount() > 50);
        shown.tab->nextButton()->press();
        QVERIFY(shown.loaded());
        QCOMPARE(shown.tab->pageText(), QStringLiteral("Page 2 of 7"));
        QVERIFY(shown.tab->backButton()->isPressable());
        // The types of the journal's dictionary, after "All types".
        QVERIFY(awaitUntil([&] { return shown.tab->typeField()->box()->count() > 1; }));
        QCOMPARE(shown.tab->typeField()->box()->itemText(0), QStringLiteral("All types"));
    }

    // "Next →" follows hasNext alone; an answer that fails empties the table and the pager.
    void thePagerFollowsTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("page");
        // The count and hasNext disagree on purpose: the text still says "of 5" while the button
        // stays off, which shows that the button does not look at totalPage.
        QTest::newRow("more pages counted, hasNext false")
            << QByteArray(R"({"code":0,"data":{"data":[{"id":"1"}],"hasNext":false,
                             "totalPage":5}})")
            << 200 << false << false << "Page 1 of 5";
        // With no totalPage the text drops its "of" part, and the button still works.
        QTest::newRow("hasNext without a count")
            << QByteArray(R"({"code":0,"data":{"data":[{"id":"1"}],"hasNext":true}})") << 200
            << false << true << "Page 1";
        // Both failing rows expect "Page 1": the page text keeps a value even while the pager
        // itself is hidden.
        QTest::newRow("a failure")
            << QByteArray(R"({"code":500})") << 500 << true << false << "Page 1";
        QTest::newRow("a refusal")
            << QByteArray(R"({"code":403,"message":"no"})") << 403 << true << false << "Page 1";
    }
    void thePagerFollowsTheAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, empty);
        QFETCH(bool, next);
        QFETCH(QString, page);
        // The answer is queued before the tab is built, so the tab's very first request takes it.
        ShownTab shown([&](ServiceDouble& service) {
            service.server().enqueue("GET", kLogPath,
                                     dev::CannedReply::text(status, answer, "application/json"));
        });
        QVERIFY(shown.loaded());
        QCOMPARE(shown.tab->showsEmpty(), empty);
        QCOMPARE(shown.tab->showsPager(), !empty);
        QCOMPARE(shown.tab->nextButton()->isPressable(), next);
        QCOMPARE(shown.tab->pageText(), page);
    }

    // A type is named by its category's label in the current language, else its description,
    // else its name; "All types" stands first with no value, and a choice tells the id.
    void theTypeFilterNamesItsTypes_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("en") << int(AppLocale::en)
                            << QStringList{"All types", "Alarm", "Ручная постановка", "CUSTOM_7",
                                           "Users"};
        QTest::newRow("ru") << int(AppLocale::ru)
                            << QStringList{"Все типы", "Тревога", "Ручная постановка", "CUSTOM_7",
                                           "Пользователи"};
        QTest::newRow("kk") << int(AppLocale::kk)
                            << QStringList{"Барлық түрі", "Дабыл", "Ручная постановка", "CUSTOM_7",
                                           "Пайдаланушылар"};
    }
    // Traces the three ways to a name. "alarm" and "user" have a category label, which wins over
    // their descriptions and changes with the language; "MANUAL" has none and shows its
    // description; "CUSTOM_7" has an empty description too and falls back to its name.
    void theTypeFilterNamesItsTypes()
    {
        QFETCH(int, locale);
        QFETCH(QStringList, items);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QList<std::optional<QString>> told;
        EventTypeFilterField field([&told](std::optional<QString> id) { told.append(id); });
        field.setTypes({{"1", "alarm", "Тревога и паника"},
                        {"2", "MANUAL", "Ручная постановка"},
                        {"3", "CUSTOM_7", ""},
                        {"4", "user", "Действия пользователей"}},
                       std::nullopt);
        // The names were made inside setTypes, so changing the language here does not alter them:
        // the Russian and Kazakh rows still read their own words below.
        setCurrentTexts(AppTextsEn);
        QStringList shown;
        for (int i = 0; i < field.box()->count(); ++i)
            shown.append(field.box()->itemText(i));
        QCOMPARE(shown, items);
        // "All types" takes index 0, so index 3 is the third type, with id "3", and going back to
        // 0 tells no value. The list told holds just these two, which also shows that setTypes
        // reports no choice of its own.
        field.box()->setCurrentIndex(3);
        field.box()->setCurrentIndex(0);
        QCOMPARE(told, (QList<std::optional<QString>>{QStringLiteral("3"), std::nullopt}));
    }

    // The picker is Russian over an English screen; a picked day shows and goes back to page
    // 0, and the cross clears it.
    void thePeriodIsPickedInRussian()
    {
        // The tab is moved to the second page first, otherwise the return to page 0 after picking
        // a day would prove nothing.
        ShownTab shown;
        QVERIFY(shown.loaded());
        shown.tab->nextButton()->press();
        QVERIFY(shown.loaded());
        DateInputField* from = shown.tab->fromField();
        QCOMPARE(from->shownText(), QStringLiteral("дд.мм.гггг"));
        QVERIFY(!from->clearButton()->isVisibleTo(shown.tab));
        // The scripted answer must be in place before the press, because the field asks for the
        // day as soon as it is pressed.
        shown.pickers->nextDate = QDate(2026, 3, 9);
        from->box()->press();
        QCOMPARE(shown.pickers->dateLocales, (QList<std::optional<AppLocale>>{AppLocale::ru}));
        // An opening is recorded as the starting day, the earliest and the latest. The starting
        // day is cut off with mid(1), which leaves the fixed limits.
        QCOMPARE(shown.pickers->dateOpenings.first().mid(1),
                 (QList<QDate>{QDate(2020, 1, 1), QDate(2100, 1, 1)}));
        QVERIFY(shown.loaded());
        QCOMPARE(from->shownText(), QStringLiteral("09.03.2026"));
        QVERIFY(from->clearButton()->isVisibleTo(shown.tab));
        QCOMPARE(shown.tab->controller().state().page, 0);
        // Pressed again, the field opens the picker on the day it holds, 9 March 2026.
        from->box()->press();
        QCOMPARE(shown.pickers->openedDates.last(), QDate(2026, 3, 9));
        from->clearButton()->press();
        QVERIFY(shown.loaded());
        QCOMPARE(shown.tab->controller().state().startDate, std::nullopt);
        QCOMPARE(from->shownText(), QStringLiteral("дд.мм.гггг"));
    }

    // "Show on map" opens the journal's location dialog for a row with a place, by a click
    // on its button or Enter; a row without one has no button.
    void aPlaceOpensOnTheMap()
    {
        ShownTab shown;
        QVERIFY(shown.loaded());
        const int withPlace = firstLineWithPlace(*shown.tab, true);
        const int without = firstLineWithPlace(*shown.tab, false);
        QVERIFY(withPlace >= 0 && without >= 0);
        // For a row without a place showOnMap answers false, and the check after it makes sure
        // that no dialog came up.
        QVERIFY(!shown.tab->showOnMap(without));
        // Looked up afresh at each call, since the dialog does not exist until Enter is pressed.
        const auto dialog = [&] {
            return shown.window.findChild<QWidget*>(QStringLiteral("eventLocationDialog"));
        };
        QVERIFY(!dialog());
        QListView* list = shown.tab->list();
        // Enter acts on the current row, so the row is scrolled to and made current before the
        // list takes the focus and the key.
        list->scrollTo(list->model()->index(withPlace, 0));
        list->setCurrentIndex(list->model()->index(withPlace, 0));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(awaitUntil([&] { return dialog() != nullptr; }));
        const auto* title = dialog()->findChild<QLabel*>(QStringLiteral("eventLocationTitle"));
        QVERIFY(title);
        const auto* model = static_cast<const DeviceLogListModel*>(list->model());
        // The title is compared with the text of the very row that was chosen, so a dialog opened
        // for another row would fail.
        QCOMPARE(title->text(), model->rowAt(withPlace)->value(QStringLiteral("event")).toString());
    }

    // A type from the filter asks page 0 of that type, and live rows leave the table.
    void aTypeHidesTheLiveRows()
    {
        ShownTab shown;
        QVERIFY(shown.loaded());
        shown.console.deliver(QJsonObject{
            {"type", "DEVICE_EVENT_CREATED"},
            {"payload",
             QJsonObject{{"deviceId", "n-20"},
                         {"id", "live-9"},
                         {"event", "Live"},
                         {"createDate", QDateTime::currentDateTime().toString(Qt::ISODate)}}}});
        // The same model object is read again after the type is chosen, so the last loop sees the
        // rows of the new answer.
        const auto* model = static_cast<const DeviceLogListModel*>(shown.tab->list()->model());
        QCOMPARE(model->rowAt(1)->value(QStringLiteral("id")).toString(), QStringLiteral("live-9"));
        QVERIFY(awaitUntil([&] { return shown.tab->typeField()->box()->count() > 1; }));
        // Index 5 is the fifth type after "All types", and in the double's dictionary its id is
        // "5".
        shown.tab->typeField()->box()->setCurrentIndex(5);
        QVERIFY(shown.loaded());
        QCOMPARE(shown.tab->controller().state().typeId, QStringLiteral("5"));
        for (const QJsonObject& row : model->view().rows)
            QVERIFY(row.value(QStringLiteral("id")).toString() != u"live-9");
    }
};

ZT_WIDGET_TEST_MAIN(ObjectLogsTabTest)
#include "ObjectLogsTabTest.moc"
