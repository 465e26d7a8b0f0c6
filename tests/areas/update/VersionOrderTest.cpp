/*
 * Checks the two version rules of an update. isNewerVersion is lenient: it compares the release
 * with the installed version from left to right, takes missing or unreadable parts as 0 and lets
 * the first difference decide. isPlainVersion is strict and accepts only digits and single dots
 * within limits of length. A text may therefore count as newer and still not be plain, as
 * "2.0.0-beta" does against "1.9.9".
 */
#include "areas/update/VersionOrder.h"
#include "support/TestMain.h"

using namespace zt;

class VersionOrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesPartByPartAsNumbers_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        // Without "+17" the last parts are 3 and 2, so the release is newer.
        QTest::newRow("the installed build suffix is cut") << "1.4.3"
                                                           << "1.4.2+17" << true;
        QTest::newRow("the same version") << "1.4.2"
                                          << "1.4.2" << false;
        QTest::newRow("the same version with a build suffix") << "1.4.2"
                                                              << "1.4.2+17" << false;
        QTest::newRow("a missing part counts as 0") << "1.4"
                                                    << "1.4.0" << false;
        QTest::newRow("a longer installed version") << "1.4"
                                                    << "1.4.0.1" << false;
        // The installed version is filled up with zeros, and the fourth part decides with 1
        // against 0.
        QTest::newRow("a longer release") << "1.4.0.1"
                                          << "1.4" << true;
        // As text "10" would sort before "9". As numbers 10 is the greater.
        QTest::newRow("numbers, not text") << "1.10.0"
                                           << "1.9.9" << true;
        QTest::newRow("an older release") << "1.9.9"
                                          << "1.10.0" << false;
        QTest::newRow("the release's suffix spoils only its part") << "1.5.0+3"
                                                                   << "1.5.0" << false;
        QTest::newRow("a suffix after the last part") << "2.0.0-beta"
                                                      << "1.9.9" << true;
        QTest::newRow("a pre-release reads as its number") << "2.0.0-beta"
                                                           << "2.0.0" << false;
        // "V2" counts as 0, so 0.0.0 meets 0.0.1. Read as 2, the release would wrongly be newer.
        QTest::newRow("a letter makes a part 0") << "V2.0"
                                                 << "0.0.1" << false;
        QTest::newRow("a letter against nothing") << "V2.0"
                                                  << "0" << false;
        // The gap counts as 0 and keeps its place: 1, 0, 2 against 1, 0, 1.
        QTest::newRow("an empty part") << "1..2"
                                       << "1.0.1" << true;
        // If blanks made a part unreadable, both parts would be 0 and the release would be older.
        QTest::newRow("blanks around parts") << " 1 . 5 "
                                             << "1.4" << true;
        QTest::newRow("a first version") << "0.1.0"
                                         << "" << true;
        QTest::newRow("an empty release") << ""
                                          << "0.1.0" << false;
        QTest::newRow("the major decides first") << "2.0.0"
                                                 << "1.99.99" << true;
        // The greater number is 2 to the power of 32. Held in 32 bits it would wrap to 0 and look
        // older.
        QTest::newRow("a part past 32 bits") << "1.4294967296"
                                             << "1.4294967295" << true;
    }
    void comparesPartByPartAsNumbers()
    {
        QFETCH(QString, release);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(isNewerVersion(release, installed), newer);
    }

    void acceptsOnlyDigitsSeparatedByDots_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("plain");
        QTest::newRow("three parts") << "1.4.2" << true;
        QTest::newRow("one part") << "7" << true;
        // Eight parts and nine digits to a part are the most that pass. The rows with nine parts
        // and ten digits stand just past each limit.
        QTest::newRow("eight parts") << "1.2.3.4.5.6.7.8" << true;
        QTest::newRow("nine digits") << "123456789.0" << true;
        QTest::newRow("nine parts") << "1.2.3.4.5.6.7.8.9" << false;
        QTest::newRow("ten digits") << "1234567890.0" << false;
        QTest::newRow("ten thousand digits") << QString(10000, u'1') << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a leading letter") << "V2.0" << false;
        QTest::newRow("a pre-release") << "2.0.0-beta" << false;
        QTest::newRow("a build suffix") << "1.5.0+3" << false;
        // The installer's file name is made from the version, so a text with path separators must
        // not pass as one.
        QTest::newRow("a path") << "9.0/../../x" << false;
        QTest::newRow("a backslash") << "9.0\\x" << false;
        QTest::newRow("two dots") << "1..2" << false;
        QTest::newRow("a leading dot") << ".1" << false;
        QTest::newRow("a trailing dot") << "1." << false;
        QTest::newRow("a blank") << "1. 2" << false;
        // A pattern that ends in "$" also matches before a final line break, so this row catches a
        // check written that way.
        QTest::newRow("a final line break") << "1.2\n" << false;
        // These are digits in Unicode but not 0 to 9, so a general test for digits would let them
        // through.
        QTest::newRow("other digits") << QString::fromUtf8("١.٢") << false;
        QTest::newRow("a quote") << "1.2\"" << false;
    }
    void acceptsOnlyDigitsSeparatedByDots()
    {
        QFETCH(QString, version);
        QFETCH(bool, plain);
        QCOMPARE(isPlainVersion(version), plain);
    }
};

ZT_TEST_MAIN(VersionOrderTest)

#include "VersionOrderTest.moc"
