/*
 * Takes the zone and group editor through its steps as plain function calls. zoneInputs() and
 * groupInputs() build what the editor is given, initialEditorValues() turns the record into
 * starting values, and withAlgorithm() changes the zone type. Those values then decide which
 * settings show, which groups are offered, whether Save is allowed and what editorSaveBody()
 * sends. The title and the byte limit for names are checked on their own. Rows that depend on
 * wording set the current texts first, and cleanup() restores them.
 */
#include "areas/devices/config/ZoneGroupEditorForm.h"
#include "areas/devices/config/Utf8ByteLimit.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

namespace zone_group_editor_form_test {

using GroupNames = QMap<int, QString>;

// The mode is left at its default, which the tests rely on being zones. An empty map of names
// stands for a device that names no groups.
ZoneGroupEditorInputs zoneInputs(const QByteArray& record, QMap<int, QString> names = {})
{
    ZoneGroupEditorInputs inputs;
    // The id only fills the field; it turns up in no expected result.
    inputs.deviceId = QStringLiteral("n-20");
    inputs.record = jsonObject(record);
    inputs.partitionNames = std::move(names);
    return inputs;
}

// Starts from the zone inputs and changes the mode alone. It takes no names, so a test that needs
// them in both modes has to set partitionNames itself.
ZoneGroupEditorInputs groupInputs(const QByteArray& record)
{
    ZoneGroupEditorInputs inputs = zoneInputs(record);
    inputs.mode = DeviceConfigMode::partitions;
    return inputs;
}

// Writes an empty optional as "-", so a row can tell "no value" from 0 in a plain text column.
QString optionalNumber(std::optional<int> number)
{
    return number ? QString::number(*number) : QStringLiteral("-");
}

} // namespace zone_group_editor_form_test

using namespace zone_group_editor_form_test;

// The zone and group editor's rules without a screen: what a record opens as, what each zone
// type shows, the group picker, when Save is offered and what it sends, and the name's room.
class ZoneGroupEditorFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The title and picker tests switch the language. Restoring Russian after each row keeps the
    // result independent of the order in which slots run.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // However the device spells a record, it opens as a zone type and delays the device takes.
    void aRecordOpensWithinTheDevicesRules_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("zones");
        QTest::addColumn<bool>("isNew");
        // The zone type and the group are texts because both may be absent; optionalNumber()
        // writes the actual values in the same form.
        QTest::addColumn<QString>("algorithm");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a plain zone")
            << QByteArray(R"({"zoneNum":1,"algorithmId":2,"entryDelayS":30,"exitDelayS":45,)"
                          R"("partitionNum":1})")
            << true << false << "2" << 30 << 45 << "1" << true;
        // An unknown code is replaced by 1 as soon as the record opens, so the rest of the editor
        // works with a type it knows.
        QTest::newRow("unknown code 42 opens as 1")
            << QByteArray(R"({"algorithmId":42})") << true << false << "1" << 0 << 0 << "-" << true;
        QTest::newRow("code 0 opens as 1")
            << QByteArray(R"({"algorithmId":0})") << true << false << "1" << 0 << 0 << "-" << true;
        QTest::newRow("no code opens as 1")
            << QByteArray(R"({})") << true << false << "1" << 0 << 0 << "-" << true;
        QTest::newRow("code as a text") << QByteArray(R"({"algorithmId":"9","entryDelayS":90})")
                                        << true << false << "9" << 90 << 0 << "-" << true;
        // The code is truncated to 9 first. The record has no entry delay, and the lowest one for
        // code 9 is 60, so the editor opens at 60 and not at 0.
        QTest::newRow("code 9.7 truncated") << QByteArray(R"({"algorithmId":9.7})") << true << false
                                            << "9" << 60 << 0 << "-" << true;
        QTest::newRow("code -1 opens as 1")
            << QByteArray(R"({"algorithmId":-1})") << true << false << "1" << 0 << 0 << "-" << true;
        QTest::newRow("code under its second key") << QByteArray(R"({"algorithmCode":3})") << true
                                                   << false << "3" << 0 << 0 << "-" << true;
        // Code 9 uses the entry delay as its retry window, which has to be at least 60, so 20 is
        // raised.
        QTest::newRow("code 9 raises a short retry window to 60")
            << QByteArray(R"({"algorithmId":9,"entryDelayS":20})") << true << false << "9" << 60
            << 0 << "-" << true;
        QTest::newRow("delays as words read as none")
            << QByteArray(R"({"algorithmId":2,"entryDelayS":"abc","exitDelayS":"x"})") << true
            << false << "2" << 0 << 0 << "-" << true;
        // Both delays end at 300: 1e9 and 400 are each cut to it.
        QTest::newRow("huge delays are cut to 300")
            << QByteArray(R"({"algorithmId":2,"entryDelayS":1e9,"exitDelayS":400})") << true
            << false << "2" << 300 << 300 << "-" << true;
        // The lower bounds differ: with code 9 the entry delay rises from -5 to 60, while the exit
        // delay only rises to 0.
        QTest::newRow("negative delays are raised to the minimum")
            << QByteArray(R"({"algorithmId":9,"entryDelayS":-5,"exitDelayS":-5})") << true << false
            << "9" << 60 << 0 << "-" << true;
        QTest::newRow("group as a text") << QByteArray(R"({"partitionNum":"2"})") << true << false
                                         << "1" << 0 << 0 << "2" << true;
        // A word under the first key does not end the search; partitionNumber supplies 3.
        QTest::newRow("group as a word reads as none")
            << QByteArray(R"({"partitionNum":"hall","partitionNumber":3})") << true << false << "1"
            << 0 << 0 << "3" << true;
        QTest::newRow("disabled as a text")
            << QByteArray(R"({"enabled":"no"})") << true << false << "1" << 0 << 0 << "-" << false;
        QTest::newRow("disabled as 0")
            << QByteArray(R"({"enabled":0})") << true << false << "1" << 0 << 0 << "-" << false;
        // An unknown word leaves the record enabled; "no" and 0 in the rows before are understood
        // and switch it off.
        QTest::newRow("enabled as a word it does not know")
            << QByteArray(R"({"enabled":"maybe"})") << true << false << "1" << 0 << 0 << "-"
            << true;
        QTest::newRow("enabled as null")
            << QByteArray(R"({"enabled":null})") << true << false << "1" << 0 << 0 << "-" << true;
        // The record says false, but a new record ignores that and opens enabled.
        QTest::newRow("a free slot opens enabled") << QByteArray(R"({"zoneNum":8,"enabled":false})")
                                                   << true << true << "1" << 0 << 0 << "-" << true;
        // A group has no zone type, so none is made up for it, yet its delays obey the same upper
        // limit: 500 becomes 300.
        QTest::newRow("a group keeps having no code")
            << QByteArray(R"({"partitionNum":2,"entryDelayS":500})") << false << false << "-" << 300
            << 0 << "2" << true;
    }
    void aRecordOpensWithinTheDevicesRules()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, zones);
        QFETCH(bool, isNew);
        ZoneGroupEditorInputs inputs = zones ? zoneInputs(record) : groupInputs(record);
        // Has to be set before the values are made, because it overrides what the record says
        // about being enabled.
        inputs.isNew = isNew;
        const ZoneGroupEditorValues values = initialEditorValues(inputs);
        // QTEST compares with the named column of the current row directly, so the expected
        // columns need no QFETCH.
        QTEST(optionalNumber(values.algorithm), "algorithm");
        QTEST(values.entryDelay, "entry");
        QTEST(values.exitDelay, "exit");
        QTEST(optionalNumber(values.group), "group");
        QTEST(values.enabled, "enabled");
    }

    // Choosing a type clamps the entry delay to its range, and keeps it otherwise.
    void aNewTypeClampsTheEntryDelay_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("expected");
        // 60 is the bottom of the range for code 9 but also lies within the range for code 2, so
        // leaving code 9 does not reset it.
        QTest::newRow("9 to 2 keeps 60") << 9 << 60 << 2 << 60;
        // 10 is fine for code 2 but below the 60 that code 9 needs, so it moves to the nearest
        // allowed value.
        QTest::newRow("2 to 9 raises 10 to 60") << 2 << 10 << 9 << 60;
        QTest::newRow("2 to 9 keeps 120") << 2 << 120 << 9 << 120;
        QTest::newRow("3 to 1 keeps 0") << 3 << 0 << 1 << 0;
    }
    void aNewTypeClampsTheEntryDelay()
    {
        QFETCH(int, from);
        QFETCH(int, delay);
        QFETCH(int, to);
        ZoneGroupEditorValues values;
        values.algorithm = from;
        values.entryDelay = delay;
        const ZoneGroupEditorValues changed = withAlgorithm(values, to);
        // The field is an optional, and QCOMPARE wants both sides of the same type, so the
        // expected number is wrapped.
        QCOMPARE(changed.algorithm, std::optional<int>(to));
        QTEST(changed.entryDelay, "expected");
    }

    // Which settings each zone type has; groups have the delays and the fire auto-restore.
    void eachTypeShowsItsSettings_data()
    {
        QTest::addColumn<bool>("zones");
        // 0 stands for "no code" in this table and is turned into an empty optional before the
        // call.
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<bool>("noda");
        QTest::addColumn<bool>("virtualPartition");
        // entry, retry window, exit, bypass allowed, chime, fire auto-restore, bypass panel
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << true << 1 << true << false << "- - - bypass chime - panel";
        QTest::newRow("2") << true << 2 << true << false << "entry - exit bypass chime - panel";
        QTest::newRow("3") << true << 3 << true << false << "entry - exit bypass chime - panel";
        QTest::newRow("4") << true << 4 << true << false << "- - - bypass chime - panel";
        QTest::newRow("5") << true << 5 << true << false << "- - - - chime - panel";
        // The retry window is the entry delay under another name, so both flags are on. Code 9 has
        // no exit delay and no bypass switch.
        QTest::newRow("9") << true << 9 << true << false << "entry retry - - chime - panel";
        // Code 10 keeps nothing but the bypass panel, which does not depend on the zone type.
        QTest::newRow("10") << true << 10 << true << false << "- - - - - - panel";
        QTest::newRow("no code counts as 1")
            << true << 0 << true << false << "- - - bypass chime - panel";
        // The bypass panel takes three things: a zone, noda set, and no partition in the inputs.
        // This row and the next two each lack one of them.
        QTest::newRow("a hub's zone has no bypass panel")
            << true << 1 << false << false << "- - - bypass chime - -";
        QTest::newRow("a virtual object's zone has no bypass panel")
            << true << 1 << true << true << "- - - bypass chime - -";
        QTest::newRow("group") << false << 0 << true << false << "entry - exit - - fire -";
        // A group keeps its exit delay even with code 9, where a zone loses it; the code adds only
        // the retry window.
        QTest::newRow("group of code 9 names its retry window")
            << false << 9 << true << false << "entry retry exit - - fire -";
    }
    void eachTypeShowsItsSettings()
    {
        QFETCH(bool, zones);
        QFETCH(int, algorithm);
        QFETCH(bool, noda);
        QFETCH(bool, virtualPartition);
        ZoneGroupEditorInputs inputs = zones ? zoneInputs("{}") : groupInputs("{}");
        inputs.noda = noda;
        // A partition in the inputs is what marks the virtual object's zone; in the other rows it
        // stays unset.
        if (virtualPartition)
            inputs.partition = 1;
        const ZoneGroupSettings s =
            editorSettings(inputs, algorithm ? std::optional<int>(algorithm) : std::nullopt);
        // Writes a setting that is off as "-", so each of the seven keeps its place and a failed
        // row shows at a glance which one differs.
        const auto word = [](bool on, const char* name) {
            return on ? QString::fromLatin1(name) : QStringLiteral("-");
        };
        QTEST(QStringList({word(s.entryDelay, "entry"), word(s.retryWindow, "retry"),
                           word(s.exitDelay, "exit"), word(s.bypassAllowed, "bypass"),
                           word(s.chime, "chime"), word(s.fireAutoRestore, "fire"),
                           word(s.bypassPanel, "panel")})
                  .join(u' '),
              "shown");
        // These two depend on the mode alone, so they are checked against it in every row instead
        // of taking a column.
        QCOMPARE(s.instant, zones);
        QCOMPARE(s.group, zones);
    }

    void theTitleNamesANewRecordsNumber_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<bool>("zones");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("title");
        QTest::newRow("new zone, en")
            << int(AppLocale::en) << true << true << QByteArray(R"({"zoneNum":5})")
            << QString::fromUtf8("New zone · No.\u00A05");
        // The number may be listed as a text; it is read by value and shown without quotes.
        QTest::newRow("new group, ru")
            << int(AppLocale::ru) << false << true << QByteArray(R"({"partitionNum":"3"})")
            << QString::fromUtf8("Новая группа · №\u00A03");
        // id serves as the number when the more specific zone keys are missing.
        QTest::newRow("new zone, kk")
            << int(AppLocale::kk) << true << true << QByteArray(R"({"id":12})")
            << QString::fromUtf8("Жаңа аймақ · №\u00A012");
        // With no number to show, the dot and the number sign go too, so the title does not end in
        // a dangling separator.
        QTest::newRow("new zone without a number")
            << int(AppLocale::en) << true << true << QByteArray("{}") << "New zone";
        // The record has number 5, but the title of an existing one leaves it out.
        QTest::newRow("editing a zone")
            << int(AppLocale::en) << true << false << QByteArray(R"({"zoneNum":5})") << "Edit zone";
        QTest::newRow("editing a group, kk")
            << int(AppLocale::kk) << false << false << QByteArray(R"({"partitionNum":5})")
            << QString::fromUtf8("Топты өңдеу");
    }
    void theTitleNamesANewRecordsNumber()
    {
        QFETCH(int, locale);
        QFETCH(bool, zones);
        QFETCH(bool, isNew);
        QFETCH(QByteArray, record);
        // The title is worded from the current texts, so they have to be set before editorTitle()
        // is called.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        ZoneGroupEditorInputs inputs = zones ? zoneInputs(record) : groupInputs(record);
        inputs.isNew = isNew;
        QTEST(editorTitle(inputs), "title");
    }

    void theGroupPickerOffersTheActiveGroups_data()
    {
        QTest::addColumn<GroupNames>("names");
        // -1 stands for "no group", because 0 is a number a record can hold and has a row of its
        // own.
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<QString>("keyZone");
        // The map is sorted by key, so Home comes first in the picker although it is written
        // second. The name of group 2 is a blank, which counts as no name and gives the label
        // "Partition 2".
        const QMap<int, QString> homeAndUnnamed{{2, " "}, {1, "Home"}};
        QTest::newRow("named and unnamed, chosen")
            << homeAndUnnamed << 2 << 1 << "1:Home 2:Partition 2"
            << "2"
            << "" << false << "";
        // Group 3 is not among the active ones, so the picker shows no value and asks for a
        // choice. The extra warning tells this case from a zone that has no group at all, which
        // gets the same error in the next row.
        QTest::newRow("a disabled group") << homeAndUnnamed << 3 << 1 << "1:Home 2:Partition 2"
                                          << "-"
                                          << "Select a group" << true << "";
        QTest::newRow("no group") << homeAndUnnamed << -1 << 1 << "1:Home 2:Partition 2"
                                  << "-"
                                  << "Select a group" << false << "";
        // Without any names the zone's own group is offered as the only item, so the zone can
        // still be saved where it is.
        QTest::newRow("no names, the zone's own group")
            << QMap<int, QString>() << 4 << 1 << "4:Partition 4"
            << "4"
            << "" << false << "";
        // 0 does not count as a group, so nothing is left to offer and the error asks to create a
        // group instead of selecting one.
        QTest::newRow("no names, group 0") << QMap<int, QString>() << 0 << 1 << ""
                                           << "-"
                                           << "No active groups. Create a group." << false << "";
        QTest::newRow("no names, no group") << QMap<int, QString>() << -1 << 1 << ""
                                            << "-"
                                            << "No active groups. Create a group." << false << "";
        // Code 10 is the key zone. It adds a line of its own, red while the group is missing; the
        // ordinary error is shown as well.
        QTest::newRow("a key zone without a group")
            << homeAndUnnamed << -1 << 10 << "1:Home 2:Partition 2"
            << "-"
            << "Select a group" << false << "red:A key zone requires a group.";
        // With a group chosen the line stays but turns into a grey explanation.
        QTest::newRow("a key zone with a group")
            << homeAndUnnamed << 1 << 10 << "1:Home 2:Partition 2"
            << "1"
            << "" << false
            << "grey:A key zone arms and disarms its group over the loop. It never reports "
               "alarms or faults and never blocks arming.";
    }
    void theGroupPickerOffersTheActiveGroups()
    {
        QFETCH(GroupNames, names);
        QFETCH(int, group);
        QFETCH(int, algorithm);
        setCurrentTexts(AppTextsEn);
        const GroupPicker picker =
            groupPicker(names, group < 0 ? std::nullopt : std::optional<int>(group), algorithm);
        QStringList items;
        // Joins number and label as "1:Home 2:Partition 2", which checks both the order and the
        // wording of the items.
        for (const GroupPickerItem& item : picker.items)
            items << QString::number(item.number) + u':' + item.label;
        QTEST(items.join(u' '), "items");
        QTEST(optionalNumber(picker.value), "value");
        // A missing error reads as an empty text, so rows without one simply expect "".
        QTEST(picker.error.value_or(QString()), "error");
        QTEST(picker.inactiveWarning.has_value(), "inactive");
        // The prefix puts the error flag into the same text as the line, so one column checks
        // both; with no line the text is empty.
        QTEST(picker.keyZoneLine
                  ? QString(picker.keyZoneLineIsError ? "red:" : "grey:") + *picker.keyZoneLine
                  : QString(),
              "keyZone");
    }

    void saveNeedsANameAGroupAndNoNotice_data()
    {
        QTest::addColumn<bool>("zones");
        QTest::addColumn<GroupNames>("names");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("canSave");
        // Group 2 has an empty name but is in the map, which is enough to make it active.
        const QMap<int, QString> names{{1, "Home"}, {2, ""}};
        QTest::newRow("zone in an active group") << true << names << "Hall" << 2 << false << true;
        // 3 is not in the map, so the zone has to be moved to an active group before it can be
        // saved.
        QTest::newRow("zone in a disabled group") << true << names << "Hall" << 3 << false << false;
        QTest::newRow("zone without a group") << true << names << "Hall" << -1 << false << false;
        // A name of blanks is no name, because the editor sends it trimmed.
        QTest::newRow("blank name") << true << names << "  " << 1 << false << false;
        QTest::newRow("under a notice") << true << names << "Hall" << 1 << true << false;
        // Saving follows the picker: without names the zone's own group 4 is accepted, while 0 in
        // the next row is not.
        QTest::newRow("no names, own group")
            << true << QMap<int, QString>() << "Hall" << 4 << false << true;
        QTest::newRow("no names, group 0")
            << true << QMap<int, QString>() << "Hall" << 0 << false << false;
        // The group requirement holds for zones only; a group is saved with no group chosen.
        QTest::newRow("group needs no group") << false << names << "Hall" << -1 << false << true;
        // A notice blocks Save in both modes, even when the name and the group are in order.
        QTest::newRow("group under a notice") << false << names << "Hall" << -1 << true << false;
    }
    void saveNeedsANameAGroupAndNoNotice()
    {
        QFETCH(bool, zones);
        QFETCH(GroupNames, names);
        QFETCH(QString, name);
        QFETCH(int, group);
        QFETCH(bool, notice);
        ZoneGroupEditorInputs inputs = zones ? zoneInputs("{}", names) : groupInputs("{}");
        // groupInputs() takes no names, so they are set here for both modes.
        inputs.partitionNames = names;
        if (notice)
            inputs.notice = QStringLiteral("armed");
        // The values are built from scratch, not from a record, so only the name and the group of
        // the row can decide.
        ZoneGroupEditorValues values;
        values.name = name;
        if (group >= 0)
            values.group = group;
        QTEST(canSaveEditor(inputs, values), "canSave");
    }

    // The body is the whole record as loaded with the editor's keys set for its mode and type.
    void theBodyIsTheRecordWithTheEditorsKeys_data()
    {
        QTest::addColumn<bool>("zones");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QByteArray>("body");
        // state, alarm and x mean nothing to the editor. They are here to show that the body keeps
        // keys it does not edit.
        const QByteArray zone =
            R"({"zoneNum":3,"name":"Old","state":2,"alarm":true,"partitionNum":1,"x":[1]})";
        // The test enters 70 and 80, but code 1 has no delays, so both are sent as 0. The keys are
        // written all the same, which replaces any delay the record held.
        QTest::newRow("code 1 sends no delays")
            << true << zone << 1
            << QByteArray(R"({"zoneNum":3,"name":"Hall","state":2,"alarm":true,"x":[1],)"
                          R"("partitionNum":2,"algorithmId":1,"enabled":true,"entryDelayS":0,)"
                          R"("exitDelayS":0,"bypassAllowed":true,"chimeMode":true,)"
                          R"("instant":true})");
        QTest::newRow("code 2 sends both delays")
            << true << zone << 2
            << QByteArray(R"({"zoneNum":3,"name":"Hall","state":2,"alarm":true,"x":[1],)"
                          R"("partitionNum":2,"algorithmId":2,"enabled":true,"entryDelayS":70,)"
                          R"("exitDelayS":80,"bypassAllowed":true,"chimeMode":true,)"
                          R"("instant":true})");
        // 70 lies within the retry window for code 9 and is sent; the exit delay and the bypass,
        // which this type lacks, go out as 0 and false.
        QTest::newRow("code 9 sends its retry window alone")
            << true << zone << 9
            << QByteArray(R"({"zoneNum":3,"name":"Hall","state":2,"alarm":true,"x":[1],)"
                          R"("partitionNum":2,"algorithmId":9,"enabled":true,"entryDelayS":70,)"
                          R"("exitDelayS":0,"bypassAllowed":false,"chimeMode":true,)"
                          R"("instant":true})");
        QTest::newRow("code 4 keeps the bypass switch")
            << true << zone << 4
            << QByteArray(R"({"zoneNum":3,"name":"Hall","state":2,"alarm":true,"x":[1],)"
                          R"("partitionNum":2,"algorithmId":4,"enabled":true,"entryDelayS":0,)"
                          R"("exitDelayS":0,"bypassAllowed":true,"chimeMode":true,)"
                          R"("instant":true})");
        // Code 5 differs from code 4 in the bypass alone: the switch is on in the values, but the
        // type does not offer it, so false is sent.
        QTest::newRow("code 5 sends no bypass")
            << true << zone << 5
            << QByteArray(R"({"zoneNum":3,"name":"Hall","state":2,"alarm":true,"x":[1],)"
                          R"("partitionNum":2,"algorithmId":5,"enabled":true,"entryDelayS":0,)"
                          R"("exitDelayS":0,"bypassAllowed":false,"chimeMode":true,)"
                          R"("instant":true})");
        // Code 10 is the one zone type here that also loses the chime; instant is sent with the
        // others.
        QTest::newRow("code 10 sends no chime")
            << true << zone << 10
            << QByteArray(R"({"zoneNum":3,"name":"Hall","state":2,"alarm":true,"x":[1],)"
                          R"("partitionNum":2,"algorithmId":10,"enabled":true,"entryDelayS":0,)"
                          R"("exitDelayS":0,"bypassAllowed":false,"chimeMode":false,)"
                          R"("instant":true})");
        // A group writes only its own settings. chimeMode keeps the text "yes" because it is a
        // zone setting here, and no algorithmId, bypass or instant is added.
        QTest::newRow("group sends its delays and fire flag, keeping zone keys")
            << false
            << QByteArray(R"({"partitionNum":2,"name":"Old","chimeMode":"yes","state":"ARMED"})")
            << 0
            << QByteArray(R"({"partitionNum":2,"name":"Hall","chimeMode":"yes","state":"ARMED",)"
                          R"("enabled":true,"entryDelayS":70,"exitDelayS":80,)"
                          R"("fireAutoRestore":true})");
    }
    void theBodyIsTheRecordWithTheEditorsKeys()
    {
        QFETCH(bool, zones);
        QFETCH(QByteArray, record);
        QFETCH(int, algorithm);
        QFETCH(QByteArray, body);
        const ZoneGroupEditorInputs inputs = zones ? zoneInputs(record) : groupInputs(record);
        ZoneGroupEditorValues values = initialEditorValues(inputs);
        // The blanks around the name have to be gone in the body, where "Hall" is expected.
        values.name = QStringLiteral("  Hall ");
        if (zones) {
            // The type is changed before the delays are entered, because withAlgorithm() may move
            // the entry delay. Any delay sent as 0 is therefore the work of editorSaveBody().
            values = withAlgorithm(values, algorithm);
            values.group = 2;
        }
        values.entryDelay = 70;
        values.exitDelay = 80;
        // With every switch on, a false in the expected body can only come from the zone type and
        // not from the values.
        values.bypassAllowed = values.chimeMode = values.instant = values.fireAutoRestore = true;
        QCOMPARE(editorSaveBody(inputs, values), jsonObject(body));
    }

    // Traces one record with two bad entries. "x" is no group number, so the group stays empty and
    // the body keeps the "x" as loaded; 77 is an unknown code, so 1 is sent. A deletion is the
    // same body with enabled set to false, not a request of another kind.
    void aZoneWithoutGroupKeepsItsOwnAndADeletionSendsDisabled()
    {
        const ZoneGroupEditorInputs inputs =
            zoneInputs(R"({"zoneNum":3,"partitionNum":"x","algorithmId":77})");
        ZoneGroupEditorValues values = initialEditorValues(inputs);
        values.name = QStringLiteral("Hall");
        values.enabled = false;
        const QJsonObject body = editorSaveBody(inputs, values);
        // QJsonValue compares type as well as value, so the text has to come back as a text.
        QCOMPARE(body.value("partitionNum"), QJsonValue("x"));
        QCOMPARE(body.value("algorithmId"), QJsonValue(1));
        QCOMPARE(body.value("enabled"), QJsonValue(false));
    }

    // The name is cut between whole code points, never inside one.
    void aNameIsCutToTheDevicesRoom_data()
    {
        QTest::addColumn<QString>("text");
        // The limit counts UTF-8 bytes, not characters, so the same name length may or may not fit
        // depending on the script.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        const QString cyrillic20 = QString(20, u'Ж');
        QTest::newRow("fits") << "Hall" << 39 << "Hall";
        // These letters take two bytes each: 19 make 38, and the twentieth would make 40, over 39.
        // The odd byte stays unused.
        QTest::newRow("20 Cyrillic letters keep 19 in a zone")
            << cyrillic20 << 39 << QString(19, u'Ж');
        // 15 letters make 30 bytes and a sixteenth would make 32, one more than the 31 allowed.
        QTest::newRow("a group stops at 15 Cyrillic letters")
            << cyrillic20 << 31 << QString(15, u'Ж');
        const QString emoji = QString::fromUtf8("\xF0\x9F\x94\xA5"); // four bytes, a pair
        // 37 letters and four bytes make 41, over the limit. Cutting inside the emoji would leave
        // half a surrogate pair, so it goes entirely and two bytes stay free.
        QTest::newRow("an emoji that would cross the limit goes whole")
            << QString(37, u'a') + emoji << 39 << QString(37, u'a');
        // 35 and 4 make exactly 39, so the limit itself is still allowed and only the "b" is lost.
        QTest::newRow("an emoji at the limit stays")
            << QString(35, u'a') + emoji + "b" << 39 << QString(35, u'a') + emoji;
        // 38 letters and the "e" fill 39 bytes. The accent needs two more and is dropped alone, so
        // what the user sees as one letter can lose its mark.
        QTest::newRow("a combining mark is a code point of its own")
            << QString(38, u'a') + QString::fromUtf8("e\xCC\x81") << 39 << QString(38, u'a') + "e";
        // Nine letters and a space make 19 bytes; the next letter would make 21, over 20.
        QTest::newRow("right-to-left letters are two bytes")
            << QString::fromUtf8("مدخل المستودع الرئيسي للشركة") << 20
            << QString::fromUtf8("مدخل المست");
        QTest::newRow("a pasted 10,000 characters")
            << QString(10000, u'ә') << 39 << QString(19, u'ә');
        // A high surrogate with no partner stands on its own: 36 and 3 make 39, so it is kept and
        // the "b" is cut.
        QTest::newRow("a lone surrogate counts as three bytes")
            << QString(36, u'a') + QChar(0xD83D) + "b" << 39 << QString(36, u'a') + QChar(0xD83D);
        // A limit of 0 gives an empty text, not an error and not a first character.
        QTest::newRow("nothing fits in no room") << "Hall" << 0 << "";
    }
    void aNameIsCutToTheDevicesRoom()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        const QString cut = cutToUtf8Bytes(text, limit);
        QTEST(cut, "kept");
        // Measures the result with Qt's own encoder, so a wrong byte count in the cut shows up
        // even if the expected text were wrong too.
        QVERIFY(cut.toUtf8().size() <= limit);
    }
};

ZT_TEST_MAIN(ZoneGroupEditorFormTest)
#include "ZoneGroupEditorFormTest.moc"
