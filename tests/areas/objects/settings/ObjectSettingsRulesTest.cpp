/*
 * Checks the plain rules behind an object's settings and its removal: when it counts as armed,
 * which sections a role sees, which menu entries are closed, what the device card shows, and how
 * the deletion texts and the bin line are formed. The tests call free functions with values built
 * in memory and compare what comes back, so no service or signed-in session takes part. Slots
 * ending in _data supply rows, and Qt Test runs the slot of the same name once for each row. The
 * state the tests share is the current language, which init and cleanup set around each run.
 */
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/MonitoredObjectTypeColumn.h"
#include "areas/objects/settings/BinEntryLine.h"
#include "areas/objects/settings/DeleteObjectChoice.h"
#include "areas/objects/settings/ObjectSettingsMenu.h"
#include "areas/objects/settings/SettingsDeviceCard.h"
#include "areas/objects/trash/TrashedObject.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;

namespace settingsrules {

using S = ObjectSettingsSection;

// The status goes into both the raw JSON and statusName, so the result does not depend on which of
// the two the rule reads.
MonitoredObject settingsObjectWithStatus(const QString& status)
{
    MonitoredObject object;
    object.type = MonitoredObjectType::noda;
    object.raw = QJsonObject{{"status", status}};
    object.statusName = status;
    return object;
}

// Text that does not parse, an empty one included, gives an empty object instead of an error, so a
// mistyped row would look like a source without values.
QJsonObject settingsJson(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace settingsrules

using namespace settingsrules;

// Qt Test pairs a slot with its rows by name alone: renaming one without its _data twin leaves
// QFETCH with nothing to fetch.
class ObjectSettingsRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row, because the expected labels and hints are written in English unless a
    // test switches the language itself.
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs after a failed row too, so a language chosen inside a test does not leak into the next
    // one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void armedWhileTheCodeHoldsArmButNotDisarm_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("armed");
        QTest::newRow("armed") << "ARMED" << true;
        QTest::newRow("partly armed") << "PARTLY_ARMED" << true;
        // ALARM ends in the letters ARM, and a plain substring match is what is wanted here: the
        // object under alarm counts as armed.
        QTest::newRow("an alarm holds ARM") << "ALARM" << true;
        QTest::newRow("lower case") << "armed" << true;
        QTest::newRow("disarmed") << "DISARMED" << false;
        // Both ALARM and DISARMED hold ARM, but the DISARM in the code decides, so the answer is
        // false.
        QTest::newRow("an alarm that holds DISARM too") << "ALARM_DISARMED" << false;
        // The exclusion has to ignore case just as the match does; otherwise "disarm" would pass
        // as armed through its "arm".
        QTest::newRow("disarmed in lower case") << "disarm" << false;
        QTest::newRow("night arming") << "NIGHT_ARM" << true;
        QTest::newRow("exit delay") << "EXIT_DELAY" << false;
        QTest::newRow("stay") << "STAY" << false;
        QTest::newRow("empty") << "" << false;
    }
    void armedWhileTheCodeHoldsArmButNotDisarm()
    {
        QFETCH(QString, status);
        QFETCH(bool, armed);
        QCOMPARE(isObjectArmedForSettings(settingsObjectWithStatus(status)), armed);
    }

    void theDeletionIsShownForNodaObjectsToOwnersAndHeadsOfInstallation_data()
    {
        QTest::addColumn<MonitoredObjectType>("type");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("deletion");
        QTest::newRow("noda, owner") << MonitoredObjectType::noda << QStringList{"OWNER"} << true;
        // This role is written with a ROLE_ prefix and the owner's above without one, so both rows
        // pass only if parseRoles takes either spelling.
        QTest::newRow("noda, head of installation")
            << MonitoredObjectType::noda << QStringList{"ROLE_HEAD_OF_INSTALLATION"} << true;
        QTest::newRow("noda, operator")
            << MonitoredObjectType::noda << QStringList{"OPERATOR"} << false;
        QTest::newRow("noda, head of operators")
            << MonitoredObjectType::noda << QStringList{"HEAD_OF_OPERATORS"} << false;
        QTest::newRow("noda, signed out") << MonitoredObjectType::noda << QStringList{} << false;
        // The owner's role is not enough by itself: the type has to be noda as well, which this
        // row and the next one hold in place.
        QTest::newRow("hub, owner") << MonitoredObjectType::hub << QStringList{"OWNER"} << false;
        QTest::newRow("virtual, owner")
            << MonitoredObjectType::virtual_ << QStringList{"OWNER"} << false;
    }
    void theDeletionIsShownForNodaObjectsToOwnersAndHeadsOfInstallation()
    {
        QFETCH(MonitoredObjectType, type);
        QFETCH(QStringList, roles);
        QFETCH(bool, deletion);
        const QList<S> shown = shownSettingsSections(type, parseRoles(roles));
        // The deletion is the one section that comes and goes: 11 without it, 12 with it. The
        // factory reset stays at index 10 in both cases, so a deletion slipped in ahead of it
        // would push it to 11 and fail the last check.
        QCOMPARE(shown.size(), deletion ? 12 : 11);
        QCOMPARE(shown.first(), S::signal);
        QCOMPARE(shown.contains(S::deleteObject), deletion);
        QCOMPARE(shown.at(10), S::factoryReset);
    }

    void anArmedObjectClosesTheFactoryResetAndTheDeletion_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::newRow("armed") << true;
        QTest::newRow("not armed") << false;
    }
    void anArmedObjectClosesTheFactoryResetAndTheDeletion()
    {
        QFETCH(bool, armed);
        // Takes the whole enum instead of the list for a role, so the deletion is among the
        // entries whoever would be looking.
        const QList<S> shown = enumValues<S>();
        const QList<ObjectSettingsEntry> entries = settingsMenuEntries(shown, S::sms, armed);
        QCOMPARE(entries.size(), 12);
        for (const ObjectSettingsEntry& entry : entries) {
            // Arming closes two sections and leaves the other ten enabled. The danger mark below
            // does not depend on arming: it stays on these two when they are open.
            const bool closed =
                armed && (entry.section == S::factoryReset || entry.section == S::deleteObject);
            QCOMPARE(entry.enabled, !closed);
            QCOMPARE(entry.selected, entry.section == S::sms);
            QCOMPARE(entry.danger,
                     entry.section == S::factoryReset || entry.section == S::deleteObject);
        }
        // Index 10 is the factory reset and 11 the deletion, each with its own wording. An open
        // entry has no hint at all, nullopt and not an empty string.
        QCOMPARE(entries.at(10).hint,
                 armed ? std::optional<QString>("Unavailable: disarm the device first.")
                       : std::nullopt);
        QCOMPARE(entries.at(11).hint,
                 armed ? std::optional<QString>("Unavailable while armed") : std::nullopt);
    }

    void sectionsCarryTheirLabelsIconsAndGroups()
    {
        QCOMPARE(settingsSectionLabel(S::userManual), "User manual");
        QCOMPARE(settingsSectionIcon(S::userManual), "book");
        QCOMPARE(settingsSectionIcon(S::schedule), "clockCircle");
        QCOMPARE(settingsSectionIcon(S::deleteObject), "trashBin2");
        QCOMPARE(settingsSectionGroup(S::userManual), ObjectSettingsGroup::space);
        QCOMPARE(settingsSectionGroup(S::reboot), ObjectSettingsGroup::device);
        QCOMPARE(settingsSectionGroup(S::factoryReset), ObjectSettingsGroup::danger);
        // Labels and captions are looked up in the current texts at the time of the call, so the
        // switch shows at once; cleanup puts the language back.
        setCurrentTexts(AppTextsKk);
        QCOMPARE(settingsGroupCaption(ObjectSettingsGroup::space), "КЕҢІСТІК ПАРАМЕТРЛЕРІ");
        QCOMPARE(settingsSectionLabel(S::fireReset), "Өрт дабылын ысыру");
    }

    // The first four columns are the sources, the last three what the card should show. An empty
    // record column means that no record was fetched, which is not the same as an empty record
    // "{}".
    void theDeviceCardTakesTheFirstSourceThatIsNotBlank_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("firmware");
        // The three sources of the firmware disagree on purpose: the record's 2.4.1 wins over the
        // live 2.5.0 and the object's 1.0. The picture's address loses its blanks, and the
        // object's own name goes before the record's title.
        QTest::newRow("the record first")
            << "Pharmacy"
            << R"({"iconUrl":" /i/a.png ","title":"Panel","firmwareVersion":"2.4.1"})"
            << R"({"firmwareVersion":"2.5.0"})"
            << R"({"iconUrl":"/i/raw.png","firmwareVersion":"1.0"})"
            << "/i/a.png"
            << "Pharmacy"
            << "2.4.1";
        // Without a record the live 2.5.0 comes next, still ahead of the object's 1.0. The live
        // data has no picture, so the object's own is used.
        QTest::newRow("no record: live, then the object's")
            << ""
            << ""
            << R"({"firmwareVersion":"2.5.0"})"
            << R"({"iconUrl":"/i/raw.png","firmwareVersion":"1.0"})"
            << "/i/raw.png"
            << "Unnamed"
            << "2.5.0";
        // A name of two blanks counts as missing. The firmware is found under the second key,
        // "firmware", since no source has "firmwareVersion".
        QTest::newRow("the title stands in for a missing name") << "  "
                                                                << R"({"title":"Panel 7"})"
                                                                << "{}"
                                                                << R"({"firmware":"0.9"})"
                                                                << ""
                                                                << "Panel 7"
                                                                << "0.9";
        // With nothing usable the name and the firmware get a placeholder, while the picture's
        // address stays empty.
        QTest::newRow("a title of blanks is no name") << ""
                                                      << R"({"title":"   "})"
                                                      << "{}"
                                                      << "{}"
                                                      << ""
                                                      << "Unnamed"
                                                      << "—";
        QTest::newRow("a number in its text form") << "X"
                                                   << R"({"firmwareVersion":3})"
                                                   << "{}"
                                                   << "{}"
                                                   << ""
                                                   << "X"
                                                   << "3";
        // An object has no text form, so it is passed over like a blank and the live 2.6 is taken.
        QTest::newRow("an object passes to the next source") << "X"
                                                             << R"({"firmwareVersion":{"major":2}})"
                                                             << R"({"firmwareVersion":"2.6"})"
                                                             << "{}"
                                                             << ""
                                                             << "X"
                                                             << "2.6";
        // Blanks, a list, a null and a blank second key are passed over in turn, which leaves the
        // dash.
        QTest::newRow("blanks pass on, to nothing") << "X"
                                                    << R"({"firmwareVersion":"   "})"
                                                    << R"({"firmwareVersion":[]})"
                                                    << R"({"firmwareVersion":null,"firmware":" "})"
                                                    << ""
                                                    << "X"
                                                    << "—";
    }
    void theDeviceCardTakesTheFirstSourceThatIsNotBlank()
    {
        QFETCH(QString, name);
        QFETCH(QString, record);
        QFETCH(QString, live);
        QFETCH(QString, raw);
        QFETCH(QString, picture);
        QFETCH(QString, shownName);
        QFETCH(QString, firmware);
        MonitoredObject object;
        object.type = MonitoredObjectType::noda;
        object.name = name;
        object.raw = settingsJson(raw.toUtf8());
        // Keeps "no record" apart from "a record without values" by turning the empty column into
        // nullopt.
        const std::optional<QJsonObject> fetched =
            record.isEmpty() ? std::nullopt
                             : std::optional<QJsonObject>(settingsJson(record.toUtf8()));
        const SettingsDeviceCard card =
            settingsDeviceCard(object, fetched, settingsJson(live.toUtf8()));
        QCOMPARE(card.pictureUrl, picture);
        QCOMPARE(card.name, shownName);
        QCOMPARE(card.firmware, firmware);
    }

    void theConfirmationIsTheNumberElseTheDeviceId_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("value");
        QTest::newRow("the number, trimmed") << " 2002 "
                                             << "n-20"
                                             << "2002";
        // The device id is trimmed as the number is, so " n-20 " has to be typed as "n-20".
        QTest::newRow("a blank number asks for the device id") << "  "
                                                               << " n-20 "
                                                               << "n-20";
    }
    void theConfirmationIsTheNumberElseTheDeviceId()
    {
        QFETCH(QString, number);
        QFETCH(QString, deviceId);
        QFETCH(QString, value);
        QCOMPARE(deleteConfirmationValue(number, deviceId), value);
    }

    void onlyTheExactTextConfirms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("exact") << "A-12" << true;
        // Blanks around the typed text are dropped before the comparison, which still respects
        // case, as the next row shows.
        QTest::newRow("surrounding blanks") << "  A-12 " << true;
        QTest::newRow("another case") << "a-12" << false;
        // Looks like A-12 on screen but is not equal to it, since trimming does not reach inside
        // the text. The escape takes exactly four hex digits, so the 12 after it stays ordinary
        // text.
        QTest::newRow("a zero-width space inside") << QString("A-\u200B12") << false;
        QTest::newRow("a right-to-left mark inside") << QString("A\u200F-12") << false;
        QTest::newRow("a part") << "A-1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyTheExactTextConfirms()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirms);
        QCOMPARE(deleteConfirmationMatches(typed, "A-12"), confirms);
        // Two blanks trim down to nothing and would equal an empty expected value. The match has
        // to refuse that, or an object with neither number nor device id could be confirmed by an
        // empty field.
        QVERIFY(!deleteConfirmationMatches("  ", ""));
    }

    void aReasonStaysOneLineOfAtMost500Characters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Blanks at the ends are kept: the function replaces line breaks and limits the length,
        // and does not trim.
        QTest::newRow("one line") << " moved out "
                                  << " moved out ";
        // The pair \r\n becomes one space, not two, and a lone \r is a break as well.
        QTest::newRow("pasted lines") << "closed\nby the client\r\ntoday\rnow"
                                      << "closed by the client today now";
        QTest::newRow("unicode breaks") << QString("a\u2028b\u2029c") << "a b c";
        QTest::newRow("too long") << QString(600, u'x') << QString(500, u'x');
        // The emoji takes two UTF-16 units, so the text is 501 long. A cut at 500 would leave half
        // of the pair behind; the whole character goes and 499 remain.
        QTest::newRow("a cut never halves a character")
            << QString(499, u'x') + QString::fromUtf8("😀") << QString(499, u'x');
    }
    void aReasonStaysOneLineOfAtMost500Characters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(deleteReasonAsOneLine(typed), kept);
    }

    void aBinEntryLineCountsTheDaysLeft_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("purgeAfter");
        QTest::addColumn<QString>("line");
        // From 18 December 10:00 to 30 December 12:00 is 12 days and 2 hours; the two hours do not
        // make a thirteenth day.
        QTest::newRow("en") << QByteArray("en") << "2026-12-30T12:00:00Z"
                            << "Number 5001 · 12 day(s) left to restore";
        QTest::newRow("ru") << QByteArray("ru") << "2026-12-30T12:00:00Z"
                            << "Номер 5001 · вернуть можно ещё 12 сут.";
        QTest::newRow("kk") << QByteArray("kk") << "2026-12-30T12:00:00Z"
                            << "Нөмір 5001 · қайтаруға 12 тәулік қалды";
        // Without a purge date there is nothing to count, and the number stands alone, without its
        // label.
        QTest::newRow("no purge date") << QByteArray("en") << ""
                                       << "5001";
    }
    void aBinEntryLineCountsTheDaysLeft()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, purgeAfter);
        QFETCH(QString, line);
        // Replaces the English set by init for this row; a language other than ru and kk falls
        // back to English.
        setCurrentTexts(language == "ru" ? AppTextsRu : language == "kk" ? AppTextsKk : AppTextsEn);
        QJsonObject json{{"deviceId", "n-501"}};
        if (line != u"—")
            json.insert("objectNumber", "5001");
        if (!purgeAfter.isEmpty())
            json.insert("purgeAfter", purgeAfter);
        // The current time is passed in, so the count of days does not depend on the day the test
        // runs.
        const QDateTime now = QDateTime::fromString("2026-12-18T10:00:00Z", Qt::ISODate);
        QCOMPARE(binEntrySecondLine(TrashedObject::fromJson(json), now), line);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it, under this file's own name.
ZT_TEST_MAIN(ObjectSettingsRulesTest)
#include "ObjectSettingsRulesTest.moc"
