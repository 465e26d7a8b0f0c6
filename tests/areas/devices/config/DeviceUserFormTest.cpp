/*
 * Follows a device user through its form: a listed JSON record is read into DeviceUserFields, the
 * typed number and the chosen groups are interpreted, and the fields are laid back over the record
 * to make the body that is sent. Group names come from a short spec such as "1:Hall,2:", which
 * names() turns into a map. An empty map means the device gave no names, and it puts both the
 * summary and the body under different rules than a filled one.
 */
#include "areas/devices/config/DeviceUserForm.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

using GroupNames = QMap<int, QString>;
using Numbers = QList<int>;
using OptionalInt = std::optional<int>;

namespace device_user_form_test {

// "1:Hall,2:" as the names a device gives its groups.
GroupNames names(const QString& spec)
{
    GroupNames result;
    // Skipping empty parts lets "" give an empty map. Otherwise the one empty part would add group
    // 0 with an empty name, and the rows for a device without names would test something else.
    for (const QString& entry : spec.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(u':');
        // Only the first colon splits. "2:" gives key 2 with an empty name, so the group is known
        // but nameless, and blanks in a name are kept for the code under test to trim.
        result.insert(entry.left(colon).toInt(), entry.mid(colon + 1));
    }
    return result;
}

} // namespace device_user_form_test

using namespace device_user_form_test;

class DeviceUserFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every data row, even one that left early at a failed check, so a
    // row's language cannot leak into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The initialisers stand in the order number, name, card, groups, enabled. A default
    // DeviceUserFields is an enabled user with everything else empty, which is also what an empty
    // record reads as.
    void theFieldsReadTheListedUser_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<DeviceUserFields>("fields");

        QTest::newRow("a new user") << QByteArray("{}") << DeviceUserFields{};
        // The number stays the text that was listed, blanks included; deviceUserNumber copes with
        // them when it is turned into an int.
        QTest::newRow("first keys, the number untrimmed")
            << QByteArray(R"({"userNum":" 7 ","name":"Anna","tmCard":"A1","partitions":[1,2]})")
            << DeviceUserFields{" 7 ", "Anna", "A1", {1, 2}, true};
        // Blank texts and nulls both give way to the next key: the number comes from userId as
        // "5", the name from userName and the card from tmKey.
        QTest::newRow("blank keys passed over")
            << QByteArray(R"({"userNum":"  ","userNumber":null,"userId":5,"name":" ",)"
                          R"("userName":"Bob","tmCard":"","tmKey":"K9"})")
            << DeviceUserFields{"5", "Bob", "K9", {}, true};
        QTest::newRow("the number under id alone") << QByteArray(R"({"id":12,"username":"c"})")
                                                   << DeviceUserFields{"12", "c", "", {}, true};
        QTest::newRow("the card under card, then key") << QByteArray(R"({"card":"","key":"KEY"})")
                                                       << DeviceUserFields{"", "", "KEY", {}, true};
        QTest::newRow("the card only under tmCardId")
            << QByteArray(R"({"userNum":2,"name":"Guard","tmCardId":"A1B2C"})")
            << DeviceUserFields{"2", "Guard", "A1B2C", {}, true};
        // tmCardId is the last resort for the card, so "KEY" wins although tmCardId is filled.
        QTest::newRow("tmCardId after the other keys")
            << QByteArray(R"({"tmCardId":"ID","key":"KEY"})")
            << DeviceUserFields{"", "", "KEY", {}, true};
        // 2, 7, "3" and " 5 " are read, the second 2 and the "7" merge with the first ones, and
        // the result is sorted to 2, 3, 5, 7. The 2.5 is dropped, not truncated.
        QTest::newRow("groups: nulls, fractions, lists and words dropped, texts read")
            << QByteArray(R"({"partitions":[2,7,"3","x",null,2.5,[1],{"n":4}," 5 ",2,"7"]})")
            << DeviceUserFields{"", "", "", {2, 3, 5, 7}, true};
        QTest::newRow("groups not a list")
            << QByteArray(R"({"partitions":"1,2"})") << DeviceUserFields{};
        QTest::newRow("enabled as the text No")
            << QByteArray(R"({"enabled":"No"})") << DeviceUserFields{"", "", "", {}, false};
        QTest::newRow("active 0 without enabled")
            << QByteArray(R"({"active":0})") << DeviceUserFields{"", "", "", {}, false};
        QTest::newRow("a null enabled gives way to active")
            << QByteArray(R"({"enabled":null,"active":"false"})")
            << DeviceUserFields{"", "", "", {}, false};
        // An unknown word is no answer, so the user stays enabled.
        QTest::newRow("isActive maybe stays on")
            << QByteArray(R"({"isActive":"maybe"})") << DeviceUserFields{};
        // isRecordEnabled takes the text "yes" as disabled, while this form reads it as on. With
        // enabled answered, active is not consulted.
        QTest::newRow("enabled yes is on here")
            << QByteArray(R"({"enabled":" YES ","active":0})") << DeviceUserFields{};
    }

    void theFieldsReadTheListedUser()
    {
        QFETCH(QByteArray, user);
        QFETCH(DeviceUserFields, fields);
        // The whole struct is compared, so a row also fixes the fields it expects to be empty.
        QCOMPARE(deviceUserFields(jsonObject(user)), fields);
    }

    void theNumberIsAnIntegerThatFits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<OptionalInt>("number");

        QTest::newRow("plain") << "12" << OptionalInt(12);
        // The text is read in base ten: a leading zero does not make it octal, which would give
        // 10.
        QTest::newRow("leading zeros") << "0012" << OptionalInt(12);
        QTest::newRow("blanks around") << " 12 " << OptionalInt(12);
        QTest::newRow("negative, no range check") << "-1" << OptionalInt(-1);
        QTest::newRow("largest int") << "2147483647" << OptionalInt(INT_MAX);
        QTest::newRow("empty") << "" << OptionalInt();
        QTest::newRow("blank") << "   " << OptionalInt();
        // Read as a floating-point number this would be 1000; only plain digits with an optional
        // sign pass here.
        QTest::newRow("exponent") << "1e3" << OptionalInt();
        QTest::newRow("letters after") << "12a" << OptionalInt();
        QTest::newRow("fraction") << "12.0" << OptionalInt();
        QTest::newRow("ten to the twelfth") << "1000000000000" << OptionalInt();
        // One above INT_MAX is refused, not held at the limit as recordNumber does, so a mistyped
        // number cannot turn into another one.
        QTest::newRow("one past int") << "2147483648" << OptionalInt();
        QTest::newRow("hex") << "0x10" << OptionalInt();
    }

    void theNumberIsAnIntegerThatFits()
    {
        QFETCH(QString, typed);
        QFETCH(OptionalInt, number);
        QCOMPARE(deviceUserNumber(typed), number);
    }

    // The flag in the summary tells whether anything is chosen and the text tells what can be
    // named, so the two may disagree. The language column is an index: 0 Russian, 1 Kazakh, 2
    // English.
    void theSummaryNamesTheChosenGroups_data()
    {
        QTest::addColumn<Numbers>("chosen");
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("language");
        QTest::addColumn<DeviceUserGroupSummary>("summary");

        QTest::newRow("nothing chosen")
            << Numbers{} << "1:Hall" << 2 << DeviceUserGroupSummary{"Not selected", false};
        QTest::newRow("named, ascending") << Numbers{3, 1} << "1:Hall,3:Store" << 2
                                          << DeviceUserGroupSummary{"Hall, Store", true};
        // Group 2 is kept without a name: it reads as the users table shows it, never as a gap.
        QTest::newRow("a nameless group by its number, en")
            << Numbers{2, 7, 3} << "1:Hall,2:" << 2 << DeviceUserGroupSummary{"Group 2", true};
        QTest::newRow("a nameless group by its number, ru")
            << Numbers{2} << "1:Hall,2:" << 0 << DeviceUserGroupSummary{"Группа 2", true};
        // Kazakh puts the number before the word, so the label cannot be built by adding the
        // number to a fixed prefix.
        QTest::newRow("a nameless group by its number, kk")
            << Numbers{2} << "1:Hall,2:" << 1 << DeviceUserGroupSummary{"2 тобы", true};
        QTest::newRow("a name of blanks is no name")
            << Numbers{1, 2} << "1:Hall,2:   " << 2
            << DeviceUserGroupSummary{"Hall, Group 2", true};
        QTest::newRow("a name is trimmed")
            << Numbers{1} << "1:  Hall " << 2 << DeviceUserGroupSummary{"Hall", true};
        // The device does name groups, and 5 and 9 are not among them, so neither adds to the
        // text; the flag still follows the choice.
        QTest::newRow("only unnamed numbers: not selected, yet lit")
            << Numbers{5, 9} << "1:Hall" << 2 << DeviceUserGroupSummary{"Not selected", true};
        // Without any names there is nothing to check the numbers against, so each gets a numbered
        // label, in ascending order.
        QTest::newRow("no names, en")
            << Numbers{30, 2} << "" << 2 << DeviceUserGroupSummary{"Group 2, Group 30", true};
        QTest::newRow("no names, ru")
            << Numbers{2} << "" << 0 << DeviceUserGroupSummary{"Группа 2", true};
        QTest::newRow("no names, kk")
            << Numbers{2} << "" << 1 << DeviceUserGroupSummary{"2 тобы", true};
        QTest::newRow("nothing, kk")
            << Numbers{} << "" << 1 << DeviceUserGroupSummary{"Таңдалмаған", false};
    }

    void theSummaryNamesTheChosenGroups()
    {
        QFETCH(Numbers, chosen);
        QFETCH(QString, names);
        QFETCH(int, language);
        QFETCH(DeviceUserGroupSummary, summary);
        // The order here has to match the numbers in the language column.
        const AppTexts languages[] = {AppTextsRu, AppTextsKk, AppTextsEn};
        // The texts must be switched before the call, because the summary takes its words from the
        // current ones.
        setCurrentTexts(languages[language]);
        // The fetched column names hides the helper of the same name, hence the qualified call.
        QCOMPARE(deviceUserGroupSummary(chosen, device_user_form_test::names(names)), summary);
    }

    void theBodyKeepsTheRecordAndSetsTheDialogsKeys_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<DeviceUserFields>("fields");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QByteArray>("body");

        // Name and card are trimmed and the groups sorted. The number "5" is not written: the body
        // takes userNum only from the record, and this record has none.
        QTest::newRow("a new user")
            << QByteArray("{}") << DeviceUserFields{"5", " Anna ", " A1 ", {2, 1}, true} << ""
            << QByteArray(R"({"name":"Anna","enabled":true,"tmCard":"A1","permissionMask":0,)"
                          R"("partitions":[1,2]})");
        QTest::newRow("unrelated keys kept as listed")
            << QByteArray(R"({"id":"u-9","userNum":"0012","master":true,"name":"old",)"
                          R"("permissionMask":15})")
            << DeviceUserFields{"0012", "new", "", {}, false} << "1:Hall"
            << QByteArray(R"({"id":"u-9","userNum":"0012","master":true,"name":"new",)"
                          R"("enabled":false,"tmCard":"","permissionMask":15,"partitions":[]})");
        // permissions comes before mask, so 255 is sent rather than 1, and both source keys stay
        // in the body.
        QTest::newRow("the mask from permissions")
            << QByteArray(R"({"permissions":255,"mask":1})") << DeviceUserFields{} << ""
            << QByteArray(R"({"permissions":255,"mask":1,"name":"","enabled":true,"tmCard":"",)"
                          R"("permissionMask":255,"partitions":[]})");
        // The mask is copied as a JSON value and not parsed, so the text stays a text.
        QTest::newRow("the mask from mask, sent as received")
            << QByteArray(R"({"mask":"0xFF"})") << DeviceUserFields{} << ""
            << QByteArray(R"({"mask":"0xFF","name":"","enabled":true,"tmCard":"",)"
                          R"("permissionMask":"0xFF","partitions":[]})");
        // Here the presence of the key decides, not its value: the null is sent and the 3 under
        // permissions is not used.
        QTest::newRow("a null mask is still the record's")
            << QByteArray(R"({"permissionMask":null,"permissions":3})") << DeviceUserFields{} << ""
            << QByteArray(R"({"permissions":3,"name":"","enabled":true,"tmCard":"",)"
                          R"("permissionMask":null,"partitions":[]})");
        // 7 is dropped because the device does not list it; 2 is kept because it is listed, even
        // without a name.
        QTest::newRow("groups the device names, ascending")
            << QByteArray("{}") << DeviceUserFields{"", "", "", {7, 3, 2}, true} << "1:Hall,2:,3:S"
            << QByteArray(R"({"name":"","enabled":true,"tmCard":"","permissionMask":0,)"
                          R"("partitions":[2,3]})");
        // With no names to check against, the range 1 to 24 is the filter, both ends included: 25,
        // 0 and -3 go.
        QTest::newRow("without names 1 to 24")
            << QByteArray("{}") << DeviceUserFields{"", "", "", {25, 24, 0, 1, -3}, true} << ""
            << QByteArray(R"({"name":"","enabled":true,"tmCard":"","permissionMask":0,)"
                          R"("partitions":[1,24]})");
        // The card listed under "tmCardId" is prefilled, so a rename sends it, not "".
        QTest::newRow("a card under tmCardId is sent back as tmCard")
            << QByteArray(R"({"userNum":2,"name":"Guard","tmCardId":"A1B2C","partitions":["1"]})")
            << deviceUserFields(jsonObject(R"({"userNum":2,"name":"Guard","tmCardId":"A1B2C",)"
                                           R"("partitions":["1"]})"))
            << "1:Hall"
            << QByteArray(R"({"userNum":2,"name":"Guard","tmCardId":"A1B2C","enabled":true,)"
                          R"("tmCard":"A1B2C","permissionMask":0,"partitions":[1]})");
    }

    void theBodyKeepsTheRecordAndSetsTheDialogsKeys()
    {
        QFETCH(QByteArray, user);
        QFETCH(DeviceUserFields, fields);
        QFETCH(QString, names);
        QFETCH(QByteArray, body);
        // QJsonObject compares keys and values without regard to written order, so an expected
        // body may list its keys freely, but a missing or extra key fails.
        QCOMPARE(deviceUserBody(jsonObject(user), fields, device_user_form_test::names(names)),
                 jsonObject(body));
    }
};

ZT_TEST_MAIN(DeviceUserFormTest)
#include "DeviceUserFormTest.moc"
