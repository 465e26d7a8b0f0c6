/*
 * Checks two lookups: the words and colour that a zone's state record yields, and the translated
 * name of a zone type code. Each slot ending in _data fills a table, and Qt Test runs the slot of
 * the same name once per row, which fetches the columns back by name. The texts in use are global
 * to the process, so each check sets the language it needs before calling the lookup, and Russian
 * is put back afterwards.
 */
#include "areas/devices/config/ZoneStateLabel.h"
#include "areas/devices/config/ZoneTypeLabels.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

class ZoneLabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every row, also after a failed comparison, so a language set for
    // one row can't leak into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theStateNamesAnAlarmOrAFault_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("alarm") << QByteArray(R"({"state":1})") << "Тревога" << palette::accentRed;
        // A text is accepted once its blanks are dropped, so " 2 " reads as state 2.
        QTest::newRow("fire warning as a text")
            << QByteArray(R"({"state":" 2 "})") << "Пожарная предупреждение"
            << palette::warningAmber;
        QTest::newRow("fire alarm")
            << QByteArray(R"({"state":3})") << "Пожарная тревога" << palette::accentRed;
        QTest::newRow("short circuit")
            << QByteArray(R"({"state":4})") << "Короткая замыкание" << palette::warningAmber;
        // 5.0 is a whole number in JSON and names state 5, whereas 1.5 below names none and the
        // text "1.0" isn't taken as an integer at all.
        QTest::newRow("open circuit")
            << QByteArray(R"({"state":5.0})") << "Обрыв цепи" << palette::warningAmber;
        QTest::newRow("fault") << QByteArray(R"({"state":"6"})") << "Неисправность"
                               << palette::warningAmber;
        // The normal state gives the same empty label and zero colour as an unreadable one. The
        // suffix in 0u matters: Qt Test refuses a value whose type differs from the quint32
        // column.
        QTest::newRow("normal") << QByteArray(R"({"state":0})") << "" << 0u;
        QTest::newRow("beyond the table") << QByteArray(R"({"state":7})") << "" << 0u;
        QTest::newRow("negative") << QByteArray(R"({"state":-1})") << "" << 0u;
        QTest::newRow("a fraction names no state") << QByteArray(R"({"state":1.5})") << "" << 0u;
        QTest::newRow("a fraction in a text") << QByteArray(R"({"state":"1.0"})") << "" << 0u;
        // 1e20 fits no integer type, so it has to be refused and not narrowed into some valid
        // state.
        QTest::newRow("huge") << QByteArray(R"({"state":1e20})") << "" << 0u;
        QTest::newRow("a word") << QByteArray(R"({"state":"alarm"})") << "" << 0u;
        QTest::newRow("a flag") << QByteArray(R"({"state":true})") << "" << 0u;
        QTest::newRow("null") << QByteArray(R"({"state":null})") << "" << 0u;
        QTest::newRow("absent, status not read") << QByteArray(R"({"status":1})") << "" << 0u;
    }
    void theStateNamesAnAlarmOrAFault()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, text);
        QFETCH(quint32, colour);
        // The device's own Russian words in every language.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(zoneStateLabel(jsonObject(record)), (ZoneStateLabel{text, colour}));
    }

    void zoneTypesByCode_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("ru instant") << int(AppLocale::ru) << 1 << "Мгновенная тревога";
        QTest::newRow("en entry") << int(AppLocale::en) << 2 << "Entry with delay";
        QTest::newRow("kk fire A, Latin letter first") << int(AppLocale::kk) << 7 << "A өрт аймағы";
        // The escape is the Cyrillic letter, which looks just like the Latin C of the English row.
        // The comparison tells them apart, so retyping either label in the wrong keyboard layout
        // breaks its row.
        QTest::newRow("ru fire C, Cyrillic letter")
            << int(AppLocale::ru) << 9 << QString::fromUtf8("Пожарная зона \u0421");
        QTest::newRow("en fire C, Latin letter") << int(AppLocale::en) << 9 << "Fire zone C";
        QTest::newRow("kk key zone") << int(AppLocale::kk) << 10 << "Жүйені басқару";
        QTest::newRow("none below") << int(AppLocale::en) << 0 << QString();
        QTest::newRow("none above") << int(AppLocale::en) << 11 << QString();
        QTest::newRow("negative") << int(AppLocale::en) << -1 << QString();
    }
    void zoneTypesByCode()
    {
        QFETCH(int, locale);
        QFETCH(int, code);
        QFETCH(QString, label);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // An absent label becomes an empty string here, which lets codes 0, 11 and -1 share the
        // column with the real names of 1 to 10.
        QCOMPARE(zoneTypeLabel(code).value_or(QString()), label);
        QCOMPARE(zoneTypeCodes().size(), 10);
    }
};

ZT_TEST_MAIN(ZoneLabelsTest)
#include "ZoneLabelsTest.moc"
