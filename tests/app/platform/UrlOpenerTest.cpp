/*
 * Checks which addresses may be handed to the desktop and what is reported when one is not opened.
 * The opener runs with a fake in place of the desktop that records what reaches it, and a log
 * recorder catches the warnings. Each row must agree in four places: the static check, the result
 * of open(), the recorded addresses and the log.
 */
#include "support/FakeUrlOpener.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class UrlOpenerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnlyWebTelephoneAndMailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.google.com/maps/search/?api=1&query=1.0,2.0" << true;
        QTest::newRow("http") << "http://company.example/contacts" << true;
        // QUrl turns the scheme into lower case, so this passes as https.
        QTest::newRow("upper-case scheme") << "HTTPS://company.example/" << true;
        QTest::newRow("telephone") << "tel:+77011234567" << true;
        QTest::newRow("mail") << "mailto:support@company.example" << true;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
        QTest::newRow("a share") << "smb://server/share" << false;
        QTest::newRow("another program's scheme") << "zoommtg://join?confno=1" << false;
        QTest::newRow("ftp") << "ftp://files.example/a" << false;
        QTest::newRow("no scheme") << "company.example" << false;
        // An accepted scheme is not enough: a web address needs a host and a telephone one a
        // number.
        QTest::newRow("web without a host") << "https:///path" << false;
        QTest::newRow("telephone without a number") << "tel:" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void opensOnlyWebTelephoneAndMailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        LogRecorder log;
        FakeUrlOpener opener;
        const QUrl url(address);
        QCOMPARE(UrlOpener::opens(url), opened);
        QCOMPARE(opener.open(url), opened);
        QCOMPARE(opener.opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
        const QStringList refusals = log.at(AppLogger::Level::warning);
        // A refusal leaves exactly one warning that quotes the scheme; an address without one,
        // such as "company.example", shows as empty quotes.
        QCOMPARE(refusals.size(), opened ? 0 : 1);
        if (!opened)
            QVERIFY(refusals.first().contains("\"" + url.scheme() + "\""));
    }

    void saysWhenTheDesktopHadNothingToOpenItWith()
    {
        FakeUrlOpener opener;
        opener.desktopTakes = false;
        QVERIFY(!opener.open(QUrl("https://company.example/")));
        // The address did reach the desktop, so false here means the desktop failed to take it and
        // not that it was refused beforehand.
        QCOMPARE(opener.opened.size(), 1);
    }
};

ZT_TEST_MAIN(UrlOpenerTest)
#include "UrlOpenerTest.moc"
