/*
 * Checks the device, room, group and photo widgets through their accessors, then renders them
 * together as screenshot sheets. Each slot ending in _data fills a table, and Qt Test runs the
 * slot of the matching name once per row. JSON fixtures go into the widgets the way hub data
 * would, and the checks read back row texts, colours, icons, selection and callback counts. The
 * interface language is state shared by the whole program, so it is set before each run and set
 * again after it. The two sheet builders at the top feed the screenshot test at the end.
 */
#include "areas/devices/widgets/DeviceInfoRow.h"
#include "areas/devices/widgets/DeviceInfoTable.h"
#include "areas/devices/widgets/DeviceListRow.h"
#include "areas/devices/widgets/DeviceListSection.h"
#include "areas/devices/widgets/DeviceStatePanel.h"
#include "areas/devices/widgets/DeviceStateRow.h"
#include "areas/devices/widgets/GroupListView.h"
#include "areas/devices/widgets/NoPhotosPlaceholder.h"
#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/devices/widgets/PanelIconButton.h"
#include "areas/devices/widgets/PhotoCategoryChip.h"
#include "areas/devices/widgets/RoomDeviceTile.h"
#include "areas/devices/widgets/RoomTile.h"
#include "areas/devices/widgets/SignalBars.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/FakeClipboard.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace {

// Asks for the accent on each call instead of keeping a constant, and converts it to a QColor so
// that it can be compared directly with the colours the widgets report.
QColor accent()
{
    return colourAt(accentColour());
}

// Collects the row texts in display order so that a whole panel can be compared with one list. The
// signal row holds bars instead of text and contributes an empty string at index 1.
QStringList stateTexts(const DeviceStatePanel& panel)
{
    QStringList out;
    for (int i = 0; i < panel.rows().size(); ++i)
        out.append(panel.rowText(i));
    return out;
}

// The two raw literals join into one JSON object. It mixes shapes on purpose of coverage: the room
// is a nested object, the signal a number and the battery a text with a percent sign. Both the
// state panel and the first list row of the sheet are built from it.
const QByteArray kTypicalDevice =
    R"({"id":"D-7","title":"Front door","room":{"name":"Hall"},"signal":2,"battery":"15 %",)"
    R"("caseState":"open","temperature":21,"power":"on","alarmVolume":"loud","alarmDuration":"3 min"})";

// The device views of the card with typical and with empty values, side by side.
QWidget* deviceSheet(QWidget* parent, Clipboard& clipboard, TimeSource& time)
{
    auto* sheet = new QWidget(parent);
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    // Gives the info table a filled item, including extra fields under raw. The second table below
    // gets an item with nothing but an id, to show the other extreme.
    const DeviceListItem item{.id = "0A1B2C",
                              .name = "Hub Office",
                              .number = "0042",
                              .online = true,
                              .raw =
                                  jsonObject(R"({"type":"Hub 2 Plus","battery":"87",)"
                                             R"("owner":"Ivanov","lastSync":"17.12.2026 10:00"})")};
    // This layout has no parent until addLayout hands it to the row. The tables therefore receive
    // the sheet as parent explicitly, and the sheet deletes them.
    auto* tables = new QVBoxLayout;
    auto* info = new DeviceInfoTable(item, clipboard, time, sheet);
    info->setFixedSize(340, 470);
    tables->addWidget(info);
    auto* bare = new DeviceInfoTable(
        {.id = "9F", .name = "", .number = "", .online = false, .raw = {}}, clipboard, time, sheet);
    bare->setFixedSize(340, 250);
    tables->addWidget(bare);
    row->addLayout(tables);

    auto* state = new DeviceStatePanel(jsonObject(kTypicalDevice), sheet);
    state->setFixedSize(300, 740);
    // AlignTop keeps the fixed-height panel at the top edge. Without it the layout would centre
    // the panel whenever the row is taller than 740 pixels.
    row->addWidget(state, 0, Qt::AlignTop);
    auto* empty = new DeviceStatePanel({}, sheet);
    empty->setFixedSize(300, 740);
    row->addWidget(empty, 0, Qt::AlignTop);

    auto* lists = new QVBoxLayout;
    lists->setSpacing(8);
    lists->addWidget(new DeviceListRow(
        DeviceRowFields::read(jsonObject(kTypicalDevice)), true, [] {}, sheet));
    lists->addWidget(new DeviceListRow(
        DeviceRowFields::read({}), false, [] {}, sheet));
    // The same fields in other shapes: name instead of title, the room as plain text and the
    // battery as a number.
    lists->addWidget(new DeviceListRow(
        DeviceRowFields::read(
            jsonObject(R"({"name":"Keypad","room":"Office","signal":3,"battery":90})")),
        false, [] {}, sheet));
    // The stretch takes the spare height, so the rows stay together at the top. The factor 1 on
    // the next line gives this column the leftover width, as the other columns have factor 0.
    lists->addStretch(1);
    row->addLayout(lists, 1);
    return sheet;
}

// The rooms, groups and photo panels with typical and with empty values.
QWidget* roomSheet(QWidget* parent)
{
    auto* sheet = new QWidget(parent);
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(16);
    auto* rooms = new QVBoxLayout;
    rooms->setSpacing(8);
    // Three tiles cover a selected room, an unselected one and the default room. The last gets an
    // empty function for deletion, which leaves it without a delete button.
    rooms->addWidget(new RoomTile(
        jsonObject(R"({"name":"Kitchen"})"), true, 4, [] {}, [] {}, [] {}, sheet));
    rooms->addWidget(new RoomTile(
        jsonObject(R"({"name":"Bedroom"})"), false, 2, [] {}, [] {}, [] {}, sheet));
    rooms->addWidget(new RoomTile(
        jsonObject(R"({"defaultRoom":true})"), false, 0, [] {}, [] {}, {}, sheet));
    rooms->addSpacing(16);
    rooms->addWidget(new RoomDeviceTile(
        jsonObject(R"({"title":"Motion sensor","model":"MotionProtect"})"), [] {}, sheet));
    // An empty object exercises the fallback name and type.
    rooms->addWidget(new RoomDeviceTile(
        {}, [] {}, sheet));
    rooms->addStretch(1);
    row->addLayout(rooms, 1);

    auto* groups = new QVBoxLayout;
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addWidget(new PhotoCategoryChip(
        QStringLiteral("Layout"), true, [] {}, sheet));
    chips->addWidget(new PhotoCategoryChip(
        QStringLiteral("Other"), false, [] {}, sheet));
    chips->addStretch(1);
    groups->addLayout(chips);
    // The list has entries, so the dash passed as its empty text does not appear here. The second
    // entry has a title and no name, status or id, which shows a sparse row next to a full one.
    auto* list = new GroupListView(
        QStringLiteral("—"),
        {jsonObject(R"({"name":"Perimeter","description":"Ground floor","status":"ARMED","id":3})"),
         jsonObject(R"({"title":"Garage"})")},
        QStringLiteral("folder"), sheet);
    list->setFixedHeight(160);
    groups->addWidget(list);
    // With no entries the view shows the text it was given instead of rows.
    auto* none =
        new GroupListView(QStringLiteral("No groups"), {}, QStringLiteral("folder"), sheet);
    none->setFixedHeight(80);
    groups->addWidget(none);
    groups->addStretch(1);
    row->addLayout(groups, 1);

    auto* photos = new QVBoxLayout;
    // The flag decides whether the placeholder offers an add button, so both forms are drawn.
    photos->addWidget(new NoPhotosPlaceholder([] {}, true, sheet));
    photos->addWidget(new NoPhotosPlaceholder([] {}, false, sheet));
    row->addLayout(photos, 1);
    return sheet;
}

} // namespace

// The device, room and photo panels show what they are given and report taps.
class DevicePanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. A test may therefore
    // switch the language halfway through without affecting the next one.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The expected lists follow the panel's row order: temperature, signal bars, connection,
    // battery, case, power, alarm volume, alarm duration.
    void stateRowsReadAsTheTableSays_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QStringList>("rows");
        // Missing values do not all become a dash: connection, battery and case fall back to the
        // texts Online, OK and Closed.
        QTest::newRow("nothing known")
            << QByteArray("{}") << QStringList{"—", "", "Online", "OK", "Closed", "—", "—", "—"};
        // A temperature of 0 is a real value and reads "0 °C", not a dash. The match on the case
        // state is exact: "CLOSED" in capitals is not "closed", so the row reads Open.
        QTest::newRow("numbers and exact words")
            << QByteArray(
                   R"({"temperature":0,"status":"OFFLINE","battery":85,"caseState":"CLOSED",)"
                   R"("power":"ON","alarmVolume":3,"alarmDuration":30})")
            << QStringList{"0 °C", "", "Offline", "85", "Open", "Connected", "3", "30"};
        // An empty battery text counts as missing and reads OK. The status "armed" is not an
        // offline state, so the connection stays Online.
        QTest::newRow("closed case, battery power")
            << QByteArray(
                   R"({"caseState":"closed","power":"battery","status":"armed","battery":""})")
            << QStringList{"—", "", "Online", "OK", "Closed", "Disconnected", "—", "—"};
        // Values of an unexpected JSON type must not break the panel. Arrays and objects appear as
        // compact JSON, for example [1] becomes "[1] °C", and a case state of 7 reads Open because
        // it is not the word "closed".
        QTest::newRow("values of the wrong kind")
            << QByteArray(R"({"battery":{"level":80},"signal":"high","temperature":[1],)"
                          R"("caseState":7,"room":[2]})")
            << QStringList{"[1] °C", "", "Online", R"({"level":80})", "Open", "—", "—", "—"};
    }
    void stateRowsReadAsTheTableSays()
    {
        QFETCH(QByteArray, map);
        DeviceStatePanel panel(jsonObject(map));
        QTEST(stateTexts(panel), "rows");
        QCOMPARE(panel.rows().size(), 8);
        // The last row is marked as such and the first is not.
        QVERIFY(panel.rows().last()->isLast());
        QVERIFY(!panel.rows().first()->isLast());
        // Row 1 carries the signal bars as its value widget, which is why its text is empty in the
        // tables above.
        QCOMPARE(panel.rows()[1]->value(), panel.signalBars());
    }

    void stateHeaderTitle()
    {
        // An empty title counts as missing, so the name is used. With neither, the title is a
        // dash.
        QCOMPARE(DeviceStatePanel(jsonObject(R"({"title":"","name":"Hall"})")).title(), u"Hall");
        QCOMPARE(DeviceStatePanel({}).title(), u"—");
        // Panels built after the switch must use the new language for labels (row 4, the case) as
        // well as for values (row 2, the connection).
        setCurrentTexts(AppTextsKk);
        QCOMPARE(DeviceStatePanel({}).rows()[4]->label(), u"Корпус");
        QCOMPARE(DeviceStatePanel({}).rowText(2), u"Желіде");
    }

    // Levels outside the range are clamped: -4 lights no bar and 1000000000 lights all three.
    void signalBarsLightUpToTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lit");
        QTest::newRow("below zero") << -4 << 0;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("two shorter bars") << 2 << 2;
        QTest::newRow("all") << 3 << 3;
        QTest::newRow("far above") << 1000000000 << 3;
    }
    void signalBarsLightUpToTheLevel()
    {
        QFETCH(int, level);
        QFETCH(int, lit);
        SignalBars bars(level);
        QCOMPARE(bars.litBars(), lit);
        // Bars are numbered from 1. At level 2, bars 1 and 2 have the accent colour and bar 3 has
        // the border colour.
        for (int bar = 1; bar <= SignalBars::kBars; ++bar)
            QCOMPARE(bars.barColour(bar), bar <= lit ? accent() : colourAt(palette::border));
        // The size does not depend on the level, so rows with different signals line up.
        QCOMPARE(bars.size(), QSize(10, 12));
    }

    void copyPutsTheIdOnTheClipboard()
    {
        // The fakes are declared before the window and so are destroyed after it. The table, a
        // child of the window, is gone before the clipboard and time source it was given.
        FakeClipboard clipboard;
        FakeTime time;
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* table = new DeviceInfoTable(
            {.id = "0A1B2C", .name = "", .number = "", .online = true, .raw = {}}, clipboard, time,
            &window);
        column->addWidget(table);
        window.resize(700, 500);
        window.show();
        // An empty raw object leaves three rows: id, number and connection. QCOMPARE returns on
        // failure, so this check also guards the indexing below.
        QCOMPARE(table->rows().size(), 3);
        // The empty number shows a dash and has no copy button, as there is nothing to copy.
        QVERIFY(!table->rows()[1]->copyButton());
        QCOMPARE(table->rows()[2]->shownValue(), u"Online");
        QCOMPARE(table->rows()[2]->valueColour(), colourAt(palette::accentBlue));
        QCOMPARE(table->rows()[1]->shownValue(), u"—");
        table->rows()[0]->copyButton()->press();
        QCOMPARE(clipboard.held, u"0A1B2C");
        // The toast is looked up on the window that holds the table, not on the table itself.
        const QList<ToastEntry*> toasts = ToastEntry::toastsOn(&window);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->card()->text(), u"Copied.");
        QCOMPARE(table->rows()[0]->copyButton()->toolTip(), u"Copy");
    }

    void listRowMarksLowBatteryAndOpenCase_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("tamper");
        QTest::newRow("full and closed")
            << QByteArray(R"({"battery":"95","caseState":"closed"})") << false << false;
        // The level is recognised inside surrounding text: "Level 5, ok" counts as low in spite of
        // its last word.
        QTest::newRow("low and open")
            << QByteArray(R"({"battery":"Level 5, ok","caseState":"open"})") << true << true;
        QTest::newRow("nothing known") << QByteArray("{}") << false << false;
    }
    void listRowMarksLowBatteryAndOpenCase()
    {
        QFETCH(QByteArray, map);
        QFETCH(bool, low);
        QFETCH(bool, tamper);
        int taps = 0;
        DeviceListRow row(DeviceRowFields::read(jsonObject(map)), false, [&taps] { ++taps; });
        QCOMPARE(row.batteryIcon()->resolvedColor(),
                 low ? colourAt(palette::warningAmber) : accent());
        // The tamper icon exists just for an open case; otherwise the accessor returns null.
        QCOMPARE(row.tamperIcon() != nullptr, tamper);
        QCOMPARE(row.fill(), colourAt(palette::panelSurface));
        row.press();
        QCOMPARE(taps, 1);
        // A selected row takes the page background as its fill, an unselected one the panel
        // surface. Default fields are enough to build a row.
        QCOMPARE(DeviceListRow({}, true, [] {}).fill(), colourAt(palette::pageBackground));
    }

    void deviceListSelectsAndSearches()
    {
        DeviceListSection section(
            {jsonObject(R"({"id":"1","title":"Door","room":"Hall"})"),
             jsonObject(R"({"id":"2","title":"Window","room":{"name":"Kitchen"},"battery":3})")});
        ObjectDeviceList& list = *section.list();
        QCOMPARE(list.rows().size(), 2);
        // Before any tap the first device counts as selected, and the state panel shows it.
        QVERIFY(list.rows()[0]->isSelected());
        QCOMPARE(list.statePanel()->title(), u"Door");
        // The pointer is kept across the key press so that the checks can tell a row that was
        // updated in place from one that was replaced.
        DeviceListRow* second = list.rows()[1];
        // The Space key must select a row just as a tap does.
        QTest::keyClick(second, Qt::Key_Space);
        QCOMPARE(list.selectedId(), u"2");
        // The tapped row lives on, marked; the other one is not.
        QCOMPARE(list.rows()[1], second);
        QVERIFY(second->isSelected());
        QVERIFY(!list.rows()[0]->isSelected());
        QCOMPARE(second->fill(), colourAt(palette::pageBackground));
        QCOMPARE(list.statePanel()->title(), u"Window");
        QCOMPARE(list.statePanel()->rowText(3), u"3");
        // "kitch" is found in the room name "Kitchen", which sits inside a nested object. The
        // search ignores case and accepts part of a word.
        list.search()->setText(QStringLiteral("kitch"));
        QCOMPARE(list.rows().size(), 1);
        QCOMPARE(list.rows()[0]->fields().title, u"Window");
        list.search()->setText(QStringLiteral("nothing like it"));
        QCOMPARE(list.rows().size(), 0);
        // The chosen device stays in view while the search hides its row.
        QCOMPARE(list.statePanel()->title(), u"Window");
        // With no devices the section still has a list, but the list has no state panel.
        QVERIFY(!DeviceListSection({}).list()->statePanel());
    }

    // The list of a bank hub of thousands: only devices with an id, the search over names and
    // rooms, the device chosen kept beside the rows while hidden, and the two empty texts.
    void deviceListOverThousandsOfDevices()
    {
        QList<QJsonObject> devices;
        // This device has no id and must be dropped, so 2001 entries give 2000 rows.
        devices.append(jsonObject(R"({"title":"No id"})"));
        // The remainders vary the JSON shapes independently. For n = 9 the id is the number 9, the
        // room is the array ["Склад"] and the battery is 90; for n = 10 the id is the text "d-10",
        // the room is an object and the battery is {"level": 5}.
        for (int n = 0; n < 2000; ++n) {
            devices.append(QJsonObject{
                {"id", n % 2 ? QJsonValue(n) : QJsonValue(QStringLiteral("d-%1").arg(n))},
                {"title", QStringLiteral("Датчик %1").arg(n)},
                {"room", n % 3 ? QJsonValue(QJsonObject{{"name", "Зал"}})
                               : QJsonValue(QJsonArray{"Склад"})},
                {"battery", n % 5 ? QJsonValue(90) : QJsonValue(QJsonObject{{"level", 5}})}});
        }
        ObjectDeviceList list(devices);
        QCOMPARE(list.rows().size(), 2000);
        QCOMPARE(list.emptyText(), QString());
        QCOMPARE(list.search()->placeholderText(), QStringLiteral("Search by name or ID"));
        // Nothing chosen: the first match stands in the pane.
        list.search()->setText(QStringLiteral("  ДАТЧИК 1999 "));
        // Outer spaces and case are ignored, also for Cyrillic, so the query matches the title
        // "Датчик 1999" alone. Its numeric id comes back as the text "1999".
        QCOMPARE(list.rows().size(), 1);
        QCOMPARE(list.selectedId(), QStringLiteral("1999"));
        QVERIFY(list.rows().first()->isSelected());
        list.search()->setText(QStringLiteral("склад"));
        // Multiples of 3 from 0 to 1998 make 667 matches, found through a room given as an array.
        // As nothing has been tapped yet, the selection moves to the new first match, n = 0 with
        // id "d-0".
        QCOMPARE(list.rows().size(), 667);
        QCOMPARE(list.selectedId(), QStringLiteral("d-0"));
        // The matches are n = 0, 3, 6, 9, so index 3 is device 9. From this tap on there is a
        // chosen id, and the selection no longer follows the first match.
        list.rows().at(3)->press();
        QCOMPARE(list.chosenId(), std::optional<QString>(QStringLiteral("9")));
        QCOMPARE(list.statePanel()->title(), QStringLiteral("Датчик 9"));
        // The id is not searched; the chosen device stays while nothing matches.
        list.search()->setText(QStringLiteral("d-10"));
        QCOMPARE(list.rows().size(), 0);
        // This text tells a search without matches from a list that has no devices, which says "No
        // devices found".
        QCOMPARE(list.emptyText(), QStringLiteral("Nothing found"));
        QCOMPARE(list.statePanel()->title(), QStringLiteral("Датчик 9"));
        // A very long query must simply match nothing.
        list.search()->setText(QString(1000, QLatin1Char('x')));
        QCOMPARE(list.rows().size(), 0);
        list.search()->clear();
        QCOMPARE(list.rows().size(), 2000);
        QCOMPARE(list.emptyText(), QString());
        // Clearing the search brings the rows back and keeps the choice made by the tap; it does
        // not fall back to the first device.
        QCOMPARE(list.selectedId(), QStringLiteral("9"));
    }

    // A missing, an empty and a null id are treated alike: such devices are dropped, and a list
    // left with none reads the same as one that was given none. The locale is stored as an int and
    // cast back in the test.
    void aListWithoutIdsSaysSo_data()
    {
        QTest::addColumn<QByteArray>("devices");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QByteArray("[]") << int(AppLocale::en) << "No devices found";
        QTest::newRow("no ids, ru") << QByteArray(R"([{"title":"A"},{"id":""}])")
                                    << int(AppLocale::ru) << "Устройства не найдены";
        QTest::newRow("null ids, kk")
            << QByteArray(R"([{"id":null}])") << int(AppLocale::kk) << "Құрылғылар табылмады";
    }
    void aListWithoutIdsSaysSo()
    {
        QFETCH(QByteArray, devices);
        QFETCH(int, locale);
        QFETCH(QString, text);
        // The language is set before the list is built, so the list is created under the locale of
        // the data row.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QList<QJsonObject> maps;
        for (const QJsonValue& value : QJsonDocument::fromJson(devices).array())
            maps.append(value.toObject());
        ObjectDeviceList list(maps);
        QCOMPARE(list.emptyText(), text);
        // Without usable devices there is no search field and no state panel, so callers must
        // expect null from both.
        QVERIFY(!list.search());
        QVERIFY(!list.statePanel());
        QVERIFY(list.rows().isEmpty());
    }

    void roomTileActions_data()
    {
        QTest::addColumn<QByteArray>("room");
        QTest::addColumn<bool>("deletable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mark");
        QTest::newRow("a room") << QByteArray(R"({"name":"Kitchen"})") << true << "Kitchen"
                                << "buildings";
        // The default room has its own mark, and its name comes from the title because it has no
        // name field.
        QTest::newRow("the default room")
            << QByteArray(R"({"title":"Main","isDefault":true})") << false << "Main"
            << "buildings2";
        QTest::newRow("no name") << QByteArray("{}") << true << "Unnamed"
                                 << "buildings";
    }
    void roomTileActions()
    {
        QFETCH(QByteArray, room);
        QFETCH(bool, deletable);
        QStringList taps;
        // Builds a callback that records its label. The inner lambda copies the pointer to a
        // string literal, which lives for the whole program, and refers to the list outside, so it
        // stays valid after the helper returns.
        const auto tap = [&taps](const char* what) {
            return [&taps, what] { taps.append(QString::fromLatin1(what)); };
        };
        // A null delete function means the tile has no delete button. The cast to std::function is
        // needed because a lambda and nullptr have no common type for the conditional operator.
        RoomTile tile(jsonObject(room), false, 5, tap("tile"), tap("edit"),
                      deletable ? std::function<void()>(tap("delete")) : nullptr);
        QTEST(tile.shownName(), "name");
        QCOMPARE(tile.shownCount(), u"5 dev.");
        QTEST(tile.mark()->icon()->name, "mark");
        QCOMPARE(tile.mark()->resolvedColor(), colourAt(palette::mutedText));
        QCOMPARE(tile.deleteButton() != nullptr, deletable);
        tile.press();
        tile.editButton()->press();
        if (tile.deleteButton())
            tile.deleteButton()->press();
        // The order is compared too, which shows that each button fires its own callback and does
        // not also trigger the tile's.
        const QStringList expected =
            deletable ? QStringList{"tile", "edit", "delete"} : QStringList{"tile", "edit"};
        QCOMPARE(taps, expected);
        // Selection changes the border and the mark to the accent colour. The callbacks are empty
        // because this tile is not pressed.
        RoomTile selected(jsonObject(room), true, 0, {}, {});
        QCOMPARE(selected.borderColour(), accent());
        QCOMPARE(selected.mark()->resolvedColor(), accent());
    }

    void roomDeviceTileNamesAndDetaches()
    {
        int detached = 0;
        // The category holds the word "null" as text, not a JSON null. It must be treated as
        // missing, so the type reads "Sensor".
        RoomDeviceTile tile(jsonObject(R"({"displayName":"Siren","category":"null"})"),
                            [&detached] { ++detached; });
        QCOMPARE(tile.shownName(), u"Siren");
        QCOMPARE(tile.shownType(), u"Sensor");
        QCOMPARE(tile.detachButton()->toolTip(), u"Detach from the room");
        tile.detachButton()->press();
        QCOMPARE(detached, 1);
    }

    void groupsOrTheEmptyText()
    {
        GroupListView empty(QStringLiteral("No groups"), {}, QStringLiteral("folder"));
        QVERIFY(empty.showsEmptyText());
        GroupListView groups(
            QStringLiteral("No groups"),
            {jsonObject(R"({"name":"A","status":"ARMED","id":1})"), jsonObject(R"({"id":""})")},
            QStringLiteral("folder"));
        QVERIFY(!groups.showsEmptyText());
        // The second group has an empty id and no name or status. Its name becomes a dash and its
        // details stay empty, while the first joins status and id as "ARMED · 1" with the
        // separator between them.
        QCOMPARE(groups.shownNames(), (QStringList{"A", "—"}));
        QCOMPARE(groups.shownDetails(), (QStringList{"ARMED · 1", ""}));
    }

    void chipAndPlaceholder()
    {
        int taps = 0;
        // The chosen chip uses the accent for both label and border; the other keeps the neutral
        // colours.
        PhotoCategoryChip chosen(QStringLiteral("Layout"), true, [&taps] { ++taps; });
        PhotoCategoryChip other(QStringLiteral("Other"), false, [] {});
        QCOMPARE(chosen.labelColour(), accent());
        QCOMPARE(chosen.borderColour(), accent());
        QCOMPARE(other.labelColour(), colourAt(palette::secondaryText));
        QCOMPARE(other.borderColour(), colourAt(palette::border));
        chosen.press();
        QCOMPARE(taps, 1);

        int adds = 0;
        NoPhotosPlaceholder canAdd([&adds] { ++adds; }, true);
        QVERIFY(canAdd.addButton());
        canAdd.addButton()->press();
        QCOMPARE(adds, 1);
        // Without permission to add, the button is absent rather than disabled, even though a
        // callback was passed.
        QVERIFY(!NoPhotosPlaceholder([] {}, false).addButton());
    }

    void theSheets_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("rooms");
        // Three locales times two sheets give six rows, named like "devices ru" and "rooms ru".
        // The first pair spells out its type, and the braces after it take the same one.
        for (const auto& [code, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
            QTest::addRow("devices %s", code) << int(locale) << QString::fromLatin1(code) << false;
            QTest::addRow("rooms %s", code) << int(locale) << QString::fromLatin1(code) << true;
        }
    }
    void theSheets()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(bool, rooms);
        // The texts must be chosen before the sheet is built, since its widgets are created with
        // them.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // Declared before the window so that they outlive the tables on the device sheet; the room
        // sheet does not use them.
        FakeClipboard clipboard;
        FakeTime time;
        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        QWidget* sheet = rooms ? roomSheet(&window) : deviceSheet(&window, clipboard, time);
        column->addWidget(sheet);
        window.resize(shotAt1366.size);
        window.show();
        // Waits until the window is really on screen, so that layout and painting have a settled
        // size before the fit is measured and the picture taken.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A failed QVERIFY leaves the test, so no picture is saved for a sheet that does not fit
        // the window.
        QVERIFY(fitsIn(*sheet, window));
        // The language code ends the name, for example "device-panels-ru", so the six runs do not
        // overwrite one another.
        QVERIFY(saveShot(window, (rooms ? "room-photo-panels-" : "device-panels-") + lang));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included after it, where the
// full class definition is visible.
ZT_WIDGET_TEST_MAIN(DevicePanelsTest)
#include "DevicePanelsTest.moc"
