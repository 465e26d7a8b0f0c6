/*
 * Checks the lines that appendUpdateLog adds to the log in a given folder, and what happens when
 * the log cannot be opened. The first test puts a line in the file, appends two more and matches
 * the whole content against a pattern. The second hands over an unusable folder and expects a
 * single warning in the recorder.
 */
#include "areas/update/UpdateLog.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

class UpdateLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendsTimedLines_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");

        QTest::newRow("Windows") << QByteArray("\r\n");
        QTest::newRow("Debian") << QByteArray("\n");
    }

    void appendsTimedLines()
    {
        QFETCH(QByteArray, lineEnd);

        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/zorvel_travik_update.log");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // This line has to survive, which proves that the log is added to and not started anew.
        earlier.write("09:00:00 старт скрипта обновления" + lineEnd);
        earlier.close();

        appendUpdateLog(dir.path(), QStringLiteral("выключение: аудио — 3 мс"), lineEnd);
        appendUpdateLog(dir.path(), QStringLiteral("приложение закрывается на установку"), lineEnd);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // These three bytes are the UTF-8 byte order mark, which must not open the file.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        const QString pattern = QStringLiteral("09:00:00 старт скрипта обновления%1"
                                               "\\d\\d:\\d\\d:\\d\\d выключение: аудио — 3 мс%1"
                                               "\\d\\d:\\d\\d:\\d\\d приложение закрывается на "
                                               "установку%1")
                                    .arg(QRegularExpression::escape(QString::fromLatin1(lineEnd)));
        // Anchored at both ends, so a stray byte or a wrong line end anywhere fails the match. The
        // time is matched by its shape alone.
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(whole.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());
    }

    void warnsWhenTheLogCannotBeWritten_data()
    {
        QTest::addColumn<QString>("folder");

        QTest::newRow("missing folder") << QStringLiteral("/no/such/folder");
        QTest::newRow("no folder") << QString();
    }

    void warnsWhenTheLogCannotBeWritten()
    {
        QFETCH(QString, folder);

        // The recorder has to exist before the call to catch the warning.
        LogRecorder log;
        appendUpdateLog(folder, QStringLiteral("готово"), "\n");
        QCOMPARE(log.at(AppLogger::Level::warning).size(), 1);
        QVERIFY(log.lines.constFirst().contains(QStringLiteral("update log")));
    }
};

ZT_TEST_MAIN(UpdateLogTest)
#include "UpdateLogTest.moc"
