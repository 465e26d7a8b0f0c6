/*
 * Checks how a live message is recognised as being about sleep mode: the code in its payload has
 * to begin with SLEEP_MODE, in any case.
 */
#include "areas/journal/JournalLive.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class JournalLiveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sleepModeEntriesAreToldByTheirCode_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sleepMode");
        QTest::newRow("event code") << "{\"payload\":{\"eventCode\":\"SLEEP_MODE_ON\"}}" << true;
        QTest::newRow("lower case") << "{\"payload\":{\"eventCode\":\"sleep_mode_off\"}}" << true;
        QTest::newRow("code when no event code")
            << "{\"payload\":{\"code\":\"SLEEP_MODE\"}}" << true;
        // The field code is read only when eventCode is missing, so ALARM decides here.
        QTest::newRow("event code wins")
            << "{\"payload\":{\"eventCode\":\"ALARM\",\"code\":\"SLEEP_MODE\"}}" << false;
        // The text has to stand at the start: NO_SLEEP_MODE contains it but does not count.
        QTest::newRow("elsewhere in the code")
            << "{\"payload\":{\"eventCode\":\"NO_SLEEP_MODE\"}}" << false;
        QTest::newRow("no payload object") << "{\"payload\":\"SLEEP_MODE\"}" << false;
    }

    void sleepModeEntriesAreToldByTheirCode()
    {
        QFETCH(QString, message);
        QFETCH(bool, sleepMode);
        QCOMPARE(isSleepModeJournalEntry(jsonObject(message.toUtf8())), sleepMode);
    }
};

ZT_TEST_MAIN(JournalLiveTest)
#include "JournalLiveTest.moc"
