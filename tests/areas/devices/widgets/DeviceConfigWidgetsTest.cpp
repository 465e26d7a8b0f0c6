/*
 * Checks the text functions, record cards, users table and dialogs of the device configuration
 * screens against tables of raw JSON, languages and key presses. QtTest runs a slot once for each
 * row its "_data" twin adds, and init and cleanup run around every such run, so the current texts
 * and the window are the state they reset. Plain text tests feed a record to a function and
 * compare the result. Card and table tests build the widget directly and press its buttons. Dialog
 * tests show a dialog over the shared window, send keys to whatever has the focus, then wait for
 * the returned future before reading its answer.
 */
#include "api/config/ServiceConfig.h"
#include "api/envelope/JsonValues.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/ArmPartitionDialog.h"
#include "areas/devices/widgets/config/ChangePinDialog.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/devices/widgets/config/DeviceUserCells.h"
#include "areas/devices/widgets/config/DeviceUsersTable.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/devices/widgets/config/FreeSlotPickerDialog.h"
#include "areas/devices/widgets/config/GroupCard.h"
#include "areas/devices/widgets/config/RecordCardText.h"
#include "areas/devices/widgets/config/RecordDetailsDialog.h"
#include "areas/devices/widgets/config/TabMessageView.h"
#include "areas/devices/widgets/config/ZoneCard.h"
#include "areas/devices/widgets/config/ZoneIconAvatar.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/OverlayDialog.h"
#include "kit/widgets/ApiImage.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableView>

using namespace zt;
using namespace zt::testing;

using GroupNames = QMap<int, QString>;
// Lets QFETCH and addColumn carry an optional int inside a QVariant. The alias above serves the
// same macros: written out, the comma in QMap<int, QString> would split into two macro arguments.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Far longer than a line can show. The zone title must pass it through whole, while the users
// table must cut it for its view.
const QString kLongName = QString(5000, u'Ж');

// The dialog shown over the window, as the keyboard and the pointer find it.
OverlayDialog* shownDialog(QWidget& window, const char* name)
{
    // The search goes through all descendants by object name and gives null when none matches, so
    // callers verify the pointer before using it.
    return window.findChild<OverlayDialog*>(QString::fromLatin1(name));
}

void press(QWidget& window, int key)
{
    // The focus is looked up again for each key, because an earlier Tab may have moved it. With no
    // focused widget the window itself takes the key.
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, Qt::Key(key));
}

template <class T> bool settled(const QFuture<T>& answer)
{
    // Runs the event loop until the future finishes or two seconds pass. Call it before result():
    // that call blocks on an unfinished future, and a dialog that needs events from this same
    // thread could then never answer.
    return QTest::qWaitFor([&] { return answer.isFinished(); }, 2000);
}

// The widgets under the card, to tell whether a new record built any.
QList<QObject*> childrenOf(const QWidget& widget)
{
    // Holds pointers to every descendant object, not only widgets. Comparing two such lists checks
    // identity and order, so a child that was destroyed and rebuilt the same way would normally
    // show as a difference.
    QList<QObject*> all;
    for (QObject* child : widget.findChildren<QObject*>())
        all.append(child);
    return all;
}

} // namespace

class DeviceConfigWidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // English is the starting language of every row. Tests with a locale column, and the user row
    // test, set their own texts over it.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup()
    {
        // Puts Russian back whatever the test chose, and drops the window together with a dialog
        // left open over it, as the wrong PIN row leaves one.
        setCurrentTexts(AppTextsRu);
        m_window.reset();
    }

    void theTmCardIsMasked_data()
    {
        // The card text is trimmed first, and nothing or a lone dash shows as a dash. Up to four
        // characters become as many stars. A longer one keeps its last four behind one star per
        // hidden character, but at least four stars.
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "—";
        QTest::newRow("blank") << "   "
                               << "—";
        QTest::newRow("hyphen") << "-"
                                << "—";
        QTest::newRow("dash") << " — "
                              << "—";
        QTest::newRow("one") << "7"
                             << "*";
        QTest::newRow("four") << "1234"
                              << "****";
        // Only one character is hidden here, yet four stars stand for it, so the mask does not
        // tell the length of a short card.
        QTest::newRow("five") << "12345"
                              << "****2345";
        QTest::newRow("seven, trimmed") << " 1234567 "
                                        << "****4567";
        QTest::newRow("eight") << "12345678"
                               << "****5678";
        // Nine characters less the four kept leave five, the first length at which the number of
        // stars grows past four.
        QTest::newRow("nine") << "A1B2C3D4E"
                              << "*****3D4E";
        QTest::newRow("5000") << QString(5000, u'9') << QString(4996, u'*') + "9999";
        // Each of the six signs takes two UTF-16 units. Counting units would give twelve, hence
        // eight stars, and could cut a pair in half; counting whole signs gives four stars and
        // four signs.
        QTest::newRow("outside the basic plane, never halved")
            << QString::fromUtf8("😀😀😀😀😀😀") << QString::fromUtf8("****😀😀😀😀");
        // The tags count as plain characters: nine in all, so five stars and then the last four,
        // which happen to be the closing tag.
        QTest::newRow("markup stays text") << "<b>12</b>"
                                           << "*****</b>";
    }
    void theTmCardIsMasked()
    {
        QFETCH(QString, card);
        QFETCH(QString, shown);
        QCOMPARE(maskedTmCard(card), shown);
    }

    void groupAccessNamesTheGroups_data()
    {
        QTest::addColumn<QByteArray>("partitions");
        QTest::addColumn<GroupNames>("names");
        // The locale travels as an int and is cast back in the test. The type streamed into a row
        // must match its column exactly, which is why each value is wrapped in int().
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("shown");
        const QMap<int, QString> none;
        // Group 2 is known but has a blank name, and group 3 is not in the map at all; the rows
        // below treat these two cases differently.
        const QMap<int, QString> named{{1, "Entrance"}, {2, "  "}, {4, "Garage"}};
        // A number sent as text counts like a number, the repeated 1 is dropped, and the rest is
        // sorted: 3, 1, "2", 1 becomes 1, 2, 3. With an empty name map every group is shown by
        // number.
        QTest::newRow("unnamed, sorted, once") << QByteArray(R"([3,1,"2",1])") << none
                                               << int(AppLocale::en) << "Group 1, Group 2, Group 3";
        QTest::newRow("kk word order")
            << QByteArray("[2]") << none << int(AppLocale::kk) << "2 тобы";
        QTest::newRow("ru") << QByteArray("[5]") << none << int(AppLocale::ru) << "Группа 5";
        // Once there are names, a group outside the map is left out, so 3 disappears. Group 2 is
        // in the map with a blank name and falls back to its number. The order follows the numbers
        // 1, 2, 4, not the names.
        QTest::newRow("known names only, a blank name numbered")
            << QByteArray("[4,2,3,1]") << named << int(AppLocale::en)
            << "Entrance, Group 2, Garage";
        // The text "01" reads as 1, while "x" and the fraction 1.5 are not whole numbers and are
        // passed over.
        QTest::newRow("keyed 01 and x")
            << QByteArray(R"(["01","x",1.5])") << none << int(AppLocale::en) << "Group 1";
        QTest::newRow("empty list") << QByteArray("[]") << none << int(AppLocale::en) << "—";
        // The list is not empty, but its only group is unknown to the map, so the result is the
        // same dash as for no groups.
        QTest::newRow("none known") << QByteArray("[7]") << named << int(AppLocale::en) << "—";
        QTest::newRow("not a list") << QByteArray(R"("1,2")") << none << int(AppLocale::en) << "—";
    }
    void groupAccessNamesTheGroups()
    {
        QFETCH(QByteArray, partitions);
        QFETCH(GroupNames, names);
        QFETCH(int, locale);
        QFETCH(QString, shown);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QCOMPARE(groupAccessText(jsonValue(partitions), names), shown);
    }

    void aUserRowReadsItsRecord_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("active");
        QTest::newRow("typical") << QByteArray(R"({"num":3,"name":"Anna","enabled":true})") << 0
                                 << "3"
                                 << "Anna" << true;
        // A blank value does not end the search: " " under num gives way to userNumber, and the
        // empty name to username.
        QTest::newRow("later keys, blanks passed over")
            << QByteArray(R"({"num":" ","userNumber":"12","name":"","username":"bob"})") << 0
            << "12"
            << "bob" << true;
        // The position counts from zero and the shown number from one, so position 4 gives "5".
        QTest::newRow("no number: the position") << QByteArray(R"({"name":"X"})") << 4 << "5"
                                                 << "X" << true;
        QTest::newRow("no name, every language the same")
            << QByteArray(R"({"userNum":7})") << 0 << "7"
            << "User 7" << true;
        QTest::newRow("disabled by a word") << QByteArray(R"({"num":1,"enabled":"no"})") << 0 << "1"
                                            << "User 1" << false;
        // A null counts as not sent, so the next key decides, and its 0 means inactive.
        QTest::newRow("null passes to active")
            << QByteArray(R"({"num":1,"enabled":null,"active":0})") << 0 << "1"
            << "User 1" << false;
        // A word that is neither yes nor no leaves the user active, the same as when no flag is
        // sent.
        QTest::newRow("an odd word keeps the default")
            << QByteArray(R"({"num":1,"isActive":"maybe"})") << 0 << "1"
            << "User 1" << true;
        // The number is kept as text and not normalised, so "5.0" also goes into the fallback name
        // unchanged.
        QTest::newRow("number as sent") << QByteArray(R"({"num":"5.0"})") << 0 << "5.0"
                                        << "User 5.0" << true;
    }
    void aUserRowReadsItsRecord()
    {
        QFETCH(QByteArray, user);
        QFETCH(int, position);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(bool, active);
        // Russian is set on purpose: the fallback names expected above are still "User 7" and the
        // like, so a translated fallback would fail here.
        setCurrentTexts(AppTextsRu);
        const DeviceUserCells cells = deviceUserCells(jsonObject(user), position, {});
        QCOMPARE(cells.number, number);
        QCOMPARE(cells.name, name);
        QCOMPARE(cells.active, active);
    }

    void zoneCardTexts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        QTest::newRow("named") << QByteArray(R"({"name":"Hall","algorithmId":2})")
                               << int(AppLocale::en) << "Hall"
                               << "Entry with delay";
        // The blank name gives way to the description, and the code is taken from the algorithm
        // key even though it is sent as text.
        QTest::newRow("description, algorithm as text")
            << QByteArray(R"({"name":" ","description":"Door","algorithm":"10"})")
            << int(AppLocale::ru) << "Door"
            << "Управление системой";
        QTest::newRow("numbered, kk")
            << QByteArray(R"({"zoneNum":4,"algorithmId":1})") << int(AppLocale::kk) << "4 аймағы"
            << "Лезде дабыл";
        QTest::newRow("numbered, ru")
            << QByteArray(R"({"zoneNum":"7","name":""})") << int(AppLocale::ru) << "Зона 7"
            << "Конфигурационная зона";
        // A zoneNum of only blanks is skipped, so the number comes from zoneId.
        QTest::newRow("blank key text skipped, ru")
            << QByteArray(R"({"zoneNum":" ","zoneId":12,"algorithm":"9"})") << int(AppLocale::ru)
            << "Зона 12"
            << "Пожарная зона С";
        // As a JSON number 5.0 equals 5 and is shown as such. The next row sends the same digits
        // as text, which does not read as a whole number, so the title stays without one.
        QTest::newRow("number 5.0 as a number")
            << QByteArray(R"({"zoneNum":5.0})") << int(AppLocale::en) << "Zone 5"
            << "Configuration zone";
        QTest::newRow("number 5.0 as a text is none")
            << QByteArray(R"({"zoneNum":"5.0"})") << int(AppLocale::ru) << "Зона"
            << "Конфигурационная зона";
        // A text that is no number does not stop the search either; the id key is tried after it.
        QTest::newRow("number abc, id next")
            << QByteArray(R"({"zoneNum":"abc","id":9})") << int(AppLocale::en) << "Zone 9"
            << "Configuration zone";
        // A code without a type of its own gets the general zone type, just as a record with no
        // code does.
        QTest::newRow("unknown code")
            << QByteArray(R"({"num":1,"algorithmId":11})") << int(AppLocale::kk) << "1 аймағы"
            << "Конфигурациялық аймақ";
        // The value is far beyond the range of an int, where a plain C++ cast would be undefined.
        // It must end in the same fallback as an unknown code.
        QTest::newRow("code 1e20")
            << QByteArray(R"({"algorithmId":1e20})") << int(AppLocale::kk) << "Аймақ"
            << "Конфигурациялық аймақ";
        // The title function does not shorten anything, so fitting a long name into the space is
        // left to whoever displays it.
        QTest::newRow("long name untouched")
            << QByteArray(R"({"title":")" + kLongName.toUtf8() + R"("})") << int(AppLocale::en)
            << kLongName << "Configuration zone";
    }
    void zoneCardTexts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, locale);
        QFETCH(QString, title);
        QFETCH(QString, type);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QCOMPARE(zoneCardTitle(jsonObject(zone)), title);
        QCOMPARE(zoneTypeText(jsonObject(zone)), type);
    }

    void groupCardTexts_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("arming");
        // The codes used in these rows are 6 for partial arming, 2 for armed and 0 for not armed.
        // Other values fall through to the enabled flag.
        QTest::newRow("stay by code") << QByteArray(R"({"name":"Flat","state":6})") << "Flat"
                                      << "Partial arming";
        // The word is compared after trimming and without regard to case, so " Stay Mode " still
        // matches.
        QTest::newRow("stay mode word, any case")
            << QByteArray(R"({"partitionName":"Shop","state":" Stay Mode "})") << "Shop"
            << "Partial arming";
        QTest::newRow("armed word")
            << QByteArray(R"({"partitionNum":2,"state":"ARMED"})") << "Partition #2"
            << "Armed";
        // The status is read only because there is no state, and its code may be text: "2" means
        // the same as 2.
        QTest::newRow("armed by status when no state")
            << QByteArray(R"({"num":3,"status":"2"})") << "Partition #3"
            << "Armed";
        QTest::newRow("disarmed code") << QByteArray(R"({"id":1,"state":0})") << "Partition #1"
                                       << "Not armed";
        QTest::newRow("disarmed word") << QByteArray(R"({"state":"disarmed"})") << "Partition"
                                       << "Not armed";
        // A word that says nothing about arming leaves the decision to the flag, and false gives
        // "Not armed".
        QTest::newRow("unknown state, disabled")
            << QByteArray(R"({"state":"x","enabled":false})") << "Partition"
            << "Not armed";
        // With an unknown code and no flag the group counts as armed, so a missing flag is not
        // taken as disabled.
        QTest::newRow("unknown state, enabled") << QByteArray(R"({"state":4})") << "Partition"
                                                << "Armed";
        QTest::newRow("state 2.0 reads as 2") << QByteArray(R"({"state":2.0})") << "Partition"
                                              << "Armed";
        // A negative number is still a number and is shown with its sign rather than skipped.
        QTest::newRow("negative number") << QByteArray(R"({"partitionNum":-3})") << "Partition #-3"
                                         << "Armed";
        // A null state counts as absent, so the status decides, here in capitals.
        QTest::newRow("null state gives way to the status")
            << QByteArray(R"({"partitionNum":4,"state":null,"status":"STAY"})") << "Partition #4"
            << "Partial arming";
        QTest::newRow("state 8, enabled")
            << QByteArray(R"({"state":8,"enabled":true})") << "Partition"
            << "Armed";
        // Only the flag false itself says the group is off; a word or a number does not.
        QTest::newRow("state 8, disabled as a word")
            << QByteArray(R"({"state":8,"enabled":"false"})") << "Partition"
            << "Armed";
        QTest::newRow("no state at all, disabled as 0")
            << QByteArray(R"({"name":" ","title":"Store","enabled":0})") << "Store"
            << "Armed";
        QTest::newRow("no state at all, disabled")
            << QByteArray(R"({"name":" ","title":"Store","enabled":false})") << "Store"
            << "Not armed";
    }
    void groupCardTexts()
    {
        QFETCH(QByteArray, group);
        QFETCH(QString, title);
        QFETCH(QString, arming);
        // There is no locale column here, so the expected texts rely on the English set by init.
        QCOMPARE(groupCardTitle(jsonObject(group)), title);
        QCOMPARE(groupArmingText(jsonObject(group)), arming);
    }

    // The arming text is told in the user's language; the state words stay the device's.
    void groupArmingInEveryLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("arming");
        QTest::newRow("ru partial")
            << int(AppLocale::ru) << QByteArray(R"({"state":"stay"})") << "Частичная охрана";
        QTest::newRow("ru armed") << int(AppLocale::ru) << QByteArray(R"({"state":2})")
                                  << "Под охраной";
        QTest::newRow("ru not armed")
            << int(AppLocale::ru) << QByteArray(R"({"state":"0"})") << "Не под охраной";
        QTest::newRow("kk partial")
            << int(AppLocale::kk) << QByteArray(R"({"status":"6"})") << "Ішінара күзет";
        // The device's word is matched in English although the current texts are Kazakh; only the
        // result is translated.
        QTest::newRow("kk armed") << int(AppLocale::kk) << QByteArray(R"({"state":"Armed"})")
                                  << "Күзетте";
        // Code 9 is unknown, so the result comes from the flag, through the fallback rather than
        // from a state.
        QTest::newRow("kk disabled")
            << int(AppLocale::kk) << QByteArray(R"({"state":9,"enabled":false})") << "Күзетте емес";
    }
    void groupArmingInEveryLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QByteArray, group);
        QFETCH(QString, arming);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QCOMPARE(groupArmingText(jsonObject(group)), arming);
    }

    void aCardTakesANewRecordInPlace_data()
    {
        QTest::addColumn<bool>("group");
        QTest::newRow("zone") << false;
        QTest::newRow("group") << true;
    }
    void aCardTakesANewRecordInPlace()
    {
        QFETCH(bool, group);
        // Locals are destroyed in reverse order, so the card declared further down goes before the
        // scope it is given and the counter its callback captures.
        ServiceDouble service;
        auto scope = service.start();
        int taps = 0;
        std::unique_ptr<DeviceRecordCard> card;
        // The two records differ in name, state and icon. The first has no icon address, which
        // matters when the card is switched back to it below.
        const QJsonObject first = jsonObject(R"({"num":1,"name":"One","state":1})");
        const QJsonObject second =
            jsonObject(R"({"num":2,"name":"Two","state":6,"iconUrl":"media/i.png"})");
        // Both kinds take the same arguments and are then used only through their common base, so
        // one test body covers the two.
        if (group)
            card = std::make_unique<GroupCard>(
                *scope, first, true, [&] { ++taps; }, [] {}, [] {});
        else
            card = std::make_unique<ZoneCard>(
                *scope, first, true, [&] { ++taps; }, [] {}, [] {});
        card->resize(400, card->height());
        card->show();
        // The snapshot is taken after show(), so children built on first display are already in it
        // and only setRecord() could change the list.
        const QList<QObject*> before = childrenOf(*card);
        card->setRecord(second);
        QCOMPARE(childrenOf(*card), before);
        QCOMPARE(card->title(), QStringLiteral("Two"));
        QCOMPARE(card->record(), second);
        // The arming text is a group's first line, while a zone has its state on the second. That
        // state word is expected in Russian although the texts are English. value() gives an empty
        // string past the end, so a lost line fails the comparison instead of the access.
        QCOMPARE(card->lines().value(group ? 0 : 1),
                 group ? QStringLiteral("Partial arming") : QStringLiteral("Неисправность"));
        // The uploaded icon's relative address is taken below the API host, not its path.
        QCOMPARE(
            card->avatar()->imageUrl(),
            scope->read(serviceConfigProvider).apiBase().resolved(QUrl("/media/i.png")).toString());
        // Going back to a record without an icon must clear the address, or a reused card would
        // keep showing the picture of the record before it.
        card->setRecord(first);
        QCOMPARE(childrenOf(*card), before);
        QCOMPARE(card->avatar()->imageUrl(), QString());
        QCOMPARE(card->lines().size(), group ? 1 : 2);
        // The keyboard taps as the pointer does.
        card->setFocus();
        // Return and Space must each count as exactly one tap, which makes the two expected below.
        QTest::keyClick(card.get(), Qt::Key_Return);
        QTest::keyClick(card.get(), Qt::Key_Space);
        QCOMPARE(taps, 2);
    }

    void editIsOfferedOnlyWithTheRightAndTheAction_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<bool>("offered");
        QTest::newRow("both") << true << true << true;
        QTest::newRow("no right") << false << true << false;
        QTest::newRow("no action") << true << false << false;
    }
    void editIsOfferedOnlyWithTheRightAndTheAction()
    {
        QFETCH(bool, canEdit);
        QFETCH(bool, withAction);
        QFETCH(bool, offered);
        ServiceDouble service;
        auto scope = service.start();
        int edits = 0;
        std::function<void()> onEdit;
        // Without the action the function object stays empty, and that emptiness alone must be
        // enough to hide the button, even for a user with the right to edit.
        if (withAction)
            onEdit = [&] { ++edits; };
        ZoneCard card(*scope, jsonObject(R"({"num":1})"), canEdit, {}, onEdit, {});
        // A button that is not offered does not exist at all: the accessor gives null, so it is
        // pressed only under the check below.
        QCOMPARE(card.editButton() != nullptr, offered);
        if (offered) {
            card.editButton()->press();
            QCOMPARE(edits, 1);
        }
    }

    void anAbsoluteIconAddressStaysAsSent()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The blanks around the address are part of the case: they are trimmed, and nothing else
        // about it changes.
        GroupCard card(*scope, jsonObject("{\"iconUrl\":\" https://cdn.example/a.png \"}"), false,
                       {}, {}, {});
        QCOMPARE(card.avatar()->imageUrl(), QStringLiteral("https://cdn.example/a.png"));
    }

    void theUsersTableOffersItsActions_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::newRow("may edit") << true;
        QTest::newRow("read only") << false;
    }
    void theUsersTableOffersItsActions()
    {
        QFETCH(bool, canEdit);
        // Each handler collects the users it was called with, so a button wired to the wrong
        // action or the wrong row shows up in the lists.
        QList<QJsonObject> edited, pinned, deleted;
        // Anna is in groups 1 and 2, but the map passed below names only group 1, so her cell
        // reads just "Entrance". The second user brings the overlong name and the disabled flag.
        const QList<QJsonObject> users{
            jsonObject(R"({"num":1,"name":"Anna","tmCard":"ABCDEF12","partitions":[1,2]})"),
            jsonObject(R"({"num":2,"name":")" + kLongName.toUtf8() + R"(","enabled":false})")};
        DeviceUsersTable table(
            users, {{1, "Entrance"}}, canEdit, [&](const QJsonObject& u) { edited.append(u); },
            [&](const QJsonObject& u) { pinned.append(u); },
            [&](const QJsonObject& u) { deleted.append(u); });
        table.resize(900, 300);
        table.show();
        // The columns are number, name, card, groups and active mark; the sixth is present only
        // when editing is allowed.
        QCOMPARE(table.view()->model()->columnCount(), canEdit ? 6 : 5);
        QCOMPARE(table.cellText(0, 2), QStringLiteral("****EF12"));
        QCOMPARE(table.cellText(0, 3), QStringLiteral("Entrance"));
        QCOMPARE(table.cellText(1, 4), QStringLiteral("✗ No"));
        // What the view lays out of a long name is a line's room.
        QVERIFY(table.view()->model()->index(1, 1).data().toString().size() <= 300);
        // Names and the active mark bold, the card in fixed-pitch figures, yes blue and no grey.
        const QAbstractItemModel* model = table.view()->model();
        for (int column : {1, 4})
            QVERIFY(model->index(0, column).data(Qt::FontRole).value<QFont>().bold());
        // QFontInfo tells about the font the platform really picked. Comparing with the system's
        // fixed font, rather than with true, keeps the test valid where no such font is installed.
        QCOMPARE(QFontInfo(model->index(0, 2).data(Qt::FontRole).value<QFont>()).fixedPitch(),
                 QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).fixedPitch());
        QCOMPARE(model->index(0, 2).data(Qt::FontRole).value<QFont>().family(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        // QColor built from a plain RGB value ignores the alpha byte and is opaque, so six hex
        // digits are enough for an equal colour.
        QCOMPARE(model->index(0, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(0x002FA7));
        QCOMPARE(model->index(1, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(0x6E6E73));
        QCOMPARE(table.actionButton(1, 0) != nullptr, canEdit);
        // A read-only table gives null for its buttons, so the presses below must not run for it.
        if (!canEdit)
            return;
        // The arguments are the row and then the action: 0 edits, 1 changes the PIN, 2 deletes.
        // The cast is unchecked and holds only as long as the buttons are Surface objects.
        static_cast<Surface*>(table.actionButton(1, 0))->press();
        static_cast<Surface*>(table.actionButton(0, 1))->press();
        static_cast<Surface*>(table.actionButton(1, 2))->press();
        QCOMPARE(edited, QList<QJsonObject>{users.at(1)});
        QCOMPARE(pinned, QList<QJsonObject>{users.at(0)});
        QCOMPARE(deleted, QList<QJsonObject>{users.at(1)});
        // New users give new rows and new buttons bound to them.
        table.setUsers({users.at(1)}, {});
        // Row 1 is gone, so asking for its button must give null instead of one left from the
        // earlier rows.
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.actionButton(1, 0), nullptr);
        // The button in row 0 must now report the user who used to be in row 1; a button still
        // bound to the old list would report Anna.
        static_cast<Surface*>(table.actionButton(0, 1))->press();
        QCOMPARE(pinned.last(), users.at(1));
    }

    void thePinIsChecked_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("problem");
        const QString format = "The PIN must contain 4–6 digits.";
        const QString mismatch = "The PIN and the confirmation do not match.";
        QTest::newRow("four") << "1234"
                              << "1234"
                              << "";
        // Both entries are trimmed before they are compared, so blanks on different sides do not
        // count as a mismatch.
        QTest::newRow("six, trimmed") << " 123456 "
                                      << "123456  "
                                      << "";
        QTest::newRow("three") << "123"
                               << "123" << format;
        QTest::newRow("seven") << "1234567"
                               << "1234567" << format;
        QTest::newRow("a letter") << "12a4"
                                  << "12a4" << format;
        QTest::newRow("inner blank") << "12 34"
                                     << "12 34" << format;
        // These are digits in Unicode, so a check such as QChar::isDigit would accept them; only 0
        // to 9 may pass.
        QTest::newRow("other digits") << "١٢٣٤"
                                      << "١٢٣٤" << format;
        QTest::newRow("empty") << ""
                               << "" << format;
        // Both rules are broken here, and the message must be about the format, which is checked
        // first.
        QTest::newRow("format before match") << "12"
                                             << "99" << format;
        QTest::newRow("mismatch") << "1234"
                                  << "1235" << mismatch;
        QTest::newRow("empty confirmation") << "1234"
                                            << "" << mismatch;
    }
    void thePinIsChecked()
    {
        QFETCH(QString, pin);
        QFETCH(QString, confirmation);
        QFETCH(QString, problem);
        // No problem is an empty optional, which value_or turns into the empty string the good
        // rows expect.
        QCOMPARE(pinProblem(pin, confirmation).value_or(QString()), problem);
    }

    void thePinDialogAnswers_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("answer");
        // An empty answer alone is ambiguous: after Escape the dialog has finished without a PIN,
        // after a wrong PIN it is still open. This column tells the two apart.
        QTest::addColumn<bool>("answered");
        QTest::newRow("enter saves trimmed") << " 4321"
                                             << "4321 " << int(Qt::Key_Return) << "4321" << true;
        QTest::newRow("a wrong pin stays open") << "12"
                                                << "12" << int(Qt::Key_Return) << "" << false;
        QTest::newRow("escape answers none") << "1234"
                                             << "1234" << int(Qt::Key_Escape) << "" << true;
    }
    void thePinDialogAnswers()
    {
        QFETCH(QString, pin);
        QFETCH(QString, confirmation);
        QFETCH(int, key);
        QFETCH(QString, answer);
        QFETCH(bool, answered);
        QWidget& window = showWindow();
        // The call returns at once with an unfinished future, which is what lets the test type
        // into the open dialog.
        QFuture<std::optional<QString>> result = showChangePinDialog(&window);
        OverlayDialog* dialog = shownDialog(window, "changePinDialog");
        QVERIFY(dialog);
        auto* pinField = dialog->findChild<DialogTextField*>("newPinField");
        // Neither field shows the digits typed, as the TM card field does not.
        for (const char* name : {"newPinField", "confirmPinField"})
            QCOMPARE(dialog->findChild<DialogTextField*>(name)->field()->echoMode(),
                     QLineEdit::Password);
        // The first field must have the focus from the start, because the Tab below is expected to
        // lead from it to the confirmation.
        QCOMPARE(window.focusWidget(), pinField->field());
        QTest::keyClicks(pinField->field(), pin);
        press(window, Qt::Key_Tab);
        // Types into whatever the Tab reached instead of looking the field up by name, so a wrong
        // tab order makes the PIN check fail.
        QTest::keyClicks(window.focusWidget(), confirmation);
        press(window, key);
        if (!answered) {
            // Gives the event loop a moment, so an answer that arrives late would be noticed
            // before the future is checked.
            QTest::qWait(20);
            QVERIFY(!result.isFinished());
            QCOMPARE(dialog->findChild<QLabel*>("pinError")->text(),
                     QStringLiteral("The PIN must contain 4–6 digits."));
            return;
        }
        QVERIFY(settled(result));
        QCOMPARE(result.result().value_or(QString()), answer);
    }

    void theArmTitleNamesThePartition_data()
    {
        QTest::addColumn<int>("locale");
        // The rows below spell out std::optional<int>(3) because a bare 3 would be an int and not
        // match the column type.
        QTest::addColumn<std::optional<int>>("group");
        QTest::addColumn<QString>("title");
        QTest::newRow("ru") << int(AppLocale::ru) << std::optional<int>(3)
                            << "Управление охраной — раздел №3";
        QTest::newRow("kk") << int(AppLocale::kk) << std::optional<int>(12)
                            << "Күзетті басқару — №12 бөлім";
        QTest::newRow("en") << int(AppLocale::en) << std::optional<int>(1)
                            << "Arming control — partition no. 1";
        // Without a number the whole part after the dash is left out, not shown with an empty
        // place.
        QTest::newRow("no number")
            << int(AppLocale::kk) << std::optional<int>() << "Күзетті басқару";
    }
    void theArmTitleNamesThePartition()
    {
        QFETCH(int, locale);
        QFETCH(std::optional<int>, group);
        QFETCH(QString, title);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QCOMPARE(armPartitionTitle(group), title);
    }

    // Each: the keys pressed after the dialog comes up, and the answer.
    void theYesNoDialogsAnswer_data()
    {
        QTest::addColumn<bool>("arming");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("answer");
        // Arming and deletion get the same rows, so both dialogs are held to one keyboard
        // behaviour.
        for (bool arming : {false, true}) {
            const char* which = arming ? "arm" : "delete";
            // The focus starts on cancel, so an Enter pressed without thought neither deletes nor
            // arms.
            QTest::addRow("%s: enter starts on cancel", which)
                << arming << QList<int>{Qt::Key_Return} << false;
            QTest::addRow("%s: tab then enter", which)
                << arming << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
            QTest::addRow("%s: tab then space", which)
                << arming << QList<int>{Qt::Key_Tab, Qt::Key_Space} << true;
            QTest::addRow("%s: escape", which) << arming << QList<int>{Qt::Key_Escape} << false;
            // Two Tabs come back to cancel, which shows that the focus goes round inside the
            // dialog and does not leave for the window beneath.
            QTest::addRow("%s: round to cancel", which)
                << arming << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << false;
        }
    }
    void theYesNoDialogsAnswer()
    {
        QFETCH(bool, arming);
        QFETCH(QList<int>, keys);
        QFETCH(bool, answer);
        QWidget& window = showWindow();
        QFuture<bool> result =
            arming ? showArmPartitionDialog(&window, 2)
                   : confirmConfigDeletion(&window, "Delete the user?", "User 2 will be deleted.");
        for (int key : keys)
            press(window, key);
        QVERIFY(settled(result));
        QCOMPARE(result.result(), answer);
    }

    void aDialogWithoutAWindowAnswersNo()
    {
        // result() is called here without waiting, so with no window the future must already be
        // finished; an open one would block the test for good.
        QCOMPARE(confirmConfigDeletion(nullptr, "t", "x").result(), false);
        QCOMPARE(showArmPartitionDialog(nullptr, 1).result(), false);
        QVERIFY(!showChangePinDialog(nullptr).result());
        QVERIFY(
            !showFreeSlotPicker(nullptr, "t", {jsonObject(R"({"num":1})")}, DeviceConfigMode::zones)
                 .result());
    }

    void freeSlotsAreListedInOrder_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("slots");
        QTest::addColumn<QStringList>("rows");
        // The numbers come from several keys, as number or text, and are sorted to 2, 5, 7. The
        // slot without a number is dropped, a blank name becomes a dash, and " Hall " is trimmed.
        // The no-break space keeps the sign and its number on one line.
        QTest::newRow("zones ascending, en")
            << int(AppLocale::en) << int(DeviceConfigMode::zones)
            << QByteArray(
                   R"([{"zoneNum":7,"name":" Hall "},{"zoneNum":"2"},{"name":"no number"},{"num":5,"name":"  "}])")
            << QStringList{"No.\u00A02 —", "No.\u00A05 —", "No.\u00A07 Hall"};
        QTest::newRow("groups, ru")
            << int(AppLocale::ru) << int(DeviceConfigMode::partitions)
            << QByteArray(R"([{"partitionNum":10},{"partitionId":1,"name":"Склад"}])")
            << QStringList{"№\u00A01 Склад", "№\u00A010 —"};
        // With equal numbers the order sent is kept, "b" before "a", so the sort has to be stable
        // and must not fall back to the name.
        QTest::newRow("kk, equal numbers keep their order")
            << int(AppLocale::kk) << int(DeviceConfigMode::zones)
            << QByteArray(R"([{"num":3,"name":"b"},{"num":3,"name":"a"}])")
            << QStringList{"№\u00A03 b", "№\u00A03 a"};
    }
    void freeSlotsAreListedInOrder()
    {
        QFETCH(int, locale);
        QFETCH(int, mode);
        QFETCH(QByteArray, slots);
        QFETCH(QStringList, rows);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QStringList shown;
        for (const FreeSlotRow& row :
             freeSlotRows(asMapList(jsonValue(slots)), DeviceConfigMode(mode)))
            shown.append(row.numberText + u' ' + row.name);
        QCOMPARE(shown, rows);
    }

    void theFreeSlotPickerAnswers_data()
    {
        QTest::addColumn<QList<int>>("keys");
        // Zero stands for no slot picked, which works because no slot offered in this test has
        // that number.
        QTest::addColumn<int>("picked");
        QTest::newRow("enter takes the lowest") << QList<int>{Qt::Key_Return} << 2;
        QTest::newRow("down then enter") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 7;
        QTest::newRow("escape") << QList<int>{Qt::Key_Escape} << 0;
        // One Tab leads from the list to cancel, and Enter there gives no slot even though a row
        // is selected.
        QTest::newRow("tab to cancel") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << 0;
    }
    void theFreeSlotPickerAnswers()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, picked);
        QWidget& window = showWindow();
        // The slots are passed with 7 first, so Enter giving 2 proves that the picker shows and
        // selects them in sorted order.
        QFuture<std::optional<QJsonObject>> result =
            showFreeSlotPicker(&window, "Select a free zone number",
                               {jsonObject(R"({"zoneNum":7})"), jsonObject(R"({"zoneNum":2})")},
                               DeviceConfigMode::zones);
        auto* list = window.findChild<QListWidget*>("freeSlotList");
        QVERIFY(list);
        QCOMPARE(list->height(), 96);
        for (int key : keys)
            press(window, key);
        QVERIFY(settled(result));
        const std::optional<QJsonObject> answer = result.result();
        QCOMPARE(answer.has_value(), picked != 0);
        if (answer)
            QCOMPARE(answer->value("zoneNum").toInt(), picked);
    }

    void theDetailsOfAZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("values");
        // The values are in row order: name, type, partition, entry delay, exit delay, bypass,
        // chime and instant. A delay sent as text, "45", gets its unit like a number, and "yes"
        // and 1 both read as Yes.
        QTest::newRow("full")
            << QByteArray(
                   R"({"name":"Hall","algorithmId":2,"partitionNum":1,"entryDelayS":30,"exitDelayS":"45","bypassAllowed":"yes","chimeMode":1,"instant":false})")
            << QStringList{"Hall", "Entry with delay", "1", "30 s", "45 s", "Yes", "Yes", "No"};
        // Flags that were not sent read as No, while other absent values show a dash.
        QTest::newRow("empty") << QByteArray("{}")
                               << QStringList{"—", "—", "—", "—", "—", "No", "No", "No"};
        // Code 99 gives a dash here, unlike on the zone card, which falls back to the general
        // type. Neither "abc" nor null is a delay, so no unit is added to them.
        QTest::newRow("odd values")
            << QByteArray(
                   R"({"title":"T","algorithm":99,"partition":"2","entryDelayS":"abc","exitDelayS":null})")
            << QStringList{"T", "—", "2", "—", "—", "No", "No", "No"};
    }
    void theDetailsOfAZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, values);
        QStringList shown;
        for (const RecordDetailRow& row :
             recordDetailRows(DeviceConfigMode::zones, jsonObject(zone)))
            shown.append(row.value);
        QCOMPARE(shown, values);
    }

    void theDetailsOfAUserKeepTheCardMasked()
    {
        // The card arrives under another key, tmKey, and must be masked all the same: ten
        // characters give six stars and the last four.
        const QList<RecordDetailRow> rows = recordDetailRows(
            DeviceConfigMode::users, jsonObject(R"({"userNum":4,"tmKey":"1234567890"})"));
        // Searches all rows for the masked value, so the test does not depend on where the card
        // row stands.
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const RecordDetailRow& row) {
            return row.value == QStringLiteral("******7890");
        }));
        // The mask being present is not enough; no other row may show the hidden beginning of the
        // card either.
        for (const RecordDetailRow& row : rows)
            QVERIFY(!row.value.contains(QStringLiteral("123456")));
    }

    void theErrorViewOffersRefreshOnlyWithItsAction()
    {
        int refreshes = 0;
        TabMessageView with("shield", "Could not load Zones", "Check the connection and refresh.",
                            [&] { ++refreshes; });
        QVERIFY(with.refreshButton());
        with.refreshButton()->press();
        QCOMPARE(refreshes, 1);
        // An empty action is passed here, and the view answers with a null button, the same rule
        // as for editing on the cards.
        TabMessageView without("shield", "Zones not found", "There is no data.", {});
        QVERIFY(!without.refreshButton());
    }

private:
    QWidget& showWindow()
    {
        // Assigning a new window destroys the one before it, so a reference returned earlier must
        // not be used after a second call.
        m_window = std::make_unique<QWidget>();
        m_window->resize(956, 538);
        m_window->show();
        // The key helpers go by the window's focus widget, so the window is activated and given
        // time to appear before a dialog is opened. The outcome of the wait is deliberately not
        // checked.
        m_window->activateWindow();
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(m_window.get());
        return *m_window;
    }

    // Owned here and not by the test slot, so that cleanup can destroy it even when a failed check
    // leaves the slot early.
    std::unique_ptr<QWidget> m_window;
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
ZT_WIDGET_TEST_MAIN(DeviceConfigWidgetsTest)
#include "DeviceConfigWidgetsTest.moc"
