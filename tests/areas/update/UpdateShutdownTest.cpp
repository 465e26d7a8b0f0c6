/*
 * Checks that shutdownForUpdate stops the services one after another, logs how each stop ended and
 * goes on whatever the outcome. The rows describe services in short text, which stepOf turns into
 * steps with a scripted outcome. The stop actions and the log callback write into one shared list,
 * so comparing that list checks the order of stops and log lines together.
 */
#include "areas/update/UpdateShutdown.h"
#include "app/async/Futures.h"
#include "areas/update/UpdateFailure.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtCore/QPromise>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace updateshutdown {

// One service of the table, written "name:how": ok stops at once, later a moment later, fails
// with an update failure, cancelled ends without a result, throws before it gives a future,
// absent was never made.
UpdateShutdownStep stepOf(const QString& row, const std::shared_ptr<QStringList>& events)
{
    // The text is split at the first colon: "аудио:later" gives the name "аудио" and the outcome
    // "later".
    const QString name = row.section(u':', 0, 0);
    const QString how = row.section(u':', 1);
    UpdateShutdownStep step;
    step.name = name;
    step.isCreated = [how] { return how != QStringLiteral("absent"); };
    // Everything is captured by value, since the action runs after stepOf has returned. The shared
    // pointer keeps the list alive for as long as a step may write to it.
    step.stop = [name, how, events]() -> QFuture<void> {
        // Noted before the outcome is chosen, so a stop that fails or throws still leaves its mark
        // in the order of events.
        events->append(QStringLiteral("stop ") + name);
        if (how == QStringLiteral("fails")) {
            return failedFuture<void>(
                UpdateFailure(UpdateFailureKind::installer, QStringLiteral("занят")));
        }
        // Gives a future that is finished and cancelled but carries no exception. Waiting for it
        // ends normally, so the cancellation has to be noticed in its own right.
        if (how == QStringLiteral("cancelled")) {
            QPromise<void> promise;
            promise.start();
            promise.future().cancel();
            promise.finish();
            return promise.future();
        }
        // Thrown from the call itself, so there is no future to carry the error and the caller has
        // to catch it around the call.
        if (how == QStringLiteral("throws"))
            throw std::runtime_error("нет устройства");
        if (how == QStringLiteral("later")) {
            // The promise has to outlive this call, because one destroyed unfinished cancels its
            // future. The timer's function holds it until it is finished 30 ms later, which needs
            // a running event loop.
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            QTimer::singleShot(30, [promise] { promise->finish(); });
            return promise->future();
        }
        return readyFuture();
    };
    return step;
}

} // namespace updateshutdown

using namespace updateshutdown;

class UpdateShutdownTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopsEachServiceInTurn_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("events");

        // Expected at the end of every row: the closing line is logged even after failures or with
        // nothing to stop.
        const QString last = QStringLiteral("log приложение закрывается на установку");
        // The second service takes a moment to stop. If it were not waited for, "stop аудио" would
        // come before its log line and the lists would differ.
        QTest::newRow("every service")
            << QStringList{QStringLiteral("канал тревог:ok"), QStringLiteral("приёмники ПЦН:later"),
                           QStringLiteral("аудио:ok")}
            << QStringList{QStringLiteral("stop канал тревог"),
                           QStringLiteral("log выключение: канал "
                                          "тревог — N мс"),
                           QStringLiteral("stop приёмники ПЦН"),
                           QStringLiteral("log выключение: приёмники "
                                          "ПЦН — N мс"),
                           QStringLiteral("stop аудио"),
                           QStringLiteral("log выключение: аудио — N "
                                          "мс"),
                           last};
        // The absent service leaves neither a stop nor a log line.
        QTest::newRow("a service never made")
            << QStringList{QStringLiteral("канал тревог:ok"),
                           QStringLiteral("приёмники ПЦН:absent"),
                           QStringLiteral("уведомления ОС:ok")}
            << QStringList{QStringLiteral("stop канал тревог"),
                           QStringLiteral("log выключение: канал тревог — N мс"),
                           QStringLiteral("stop уведомления ОС"),
                           QStringLiteral("log выключение: уведомления ОС — N мс"), last};
        // Covers both ways to fail, through the future and by an exception from the call. Each is
        // logged with its own text, and the service after them is still stopped and waited for.
        QTest::newRow("failures go on to the next service")
            << QStringList{QStringLiteral("уведомления ОС:fails"),
                           QStringLiteral("значок в трее:throws"), QStringLiteral("аудио:later")}
            << QStringList{QStringLiteral("stop уведомления ОС"),
                           QStringLiteral("log выключение: уведомления ОС — ошибка: "
                                          "UpdateFailure(installer): занят"),
                           QStringLiteral("stop значок в трее"),
                           QStringLiteral("log выключение: значок в трее — ошибка: нет "
                                          "устройства"),
                           QStringLiteral("stop аудио"),
                           QStringLiteral("log выключение: аудио — N мс"),
                           last};
        // A cancelled stop has no error text of its own, so the log line carries a fixed one.
        QTest::newRow("a stop cancelled")
            << QStringList{QStringLiteral("канал тревог:cancelled"), QStringLiteral("аудио:ok")}
            << QStringList{QStringLiteral("stop канал тревог"),
                           QStringLiteral("log выключение: канал тревог — ошибка: остановка "
                                          "отменена"),
                           QStringLiteral("stop аудио"),
                           QStringLiteral("log выключение: аудио — N мс"), last};
        QTest::newRow("nothing to stop")
            << QStringList{QStringLiteral("аудио:absent")} << QStringList{last};
        QTest::newRow("no services") << QStringList{} << QStringList{last};
    }

    void stopsEachServiceInTurn()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, events);

        auto recorded = std::make_shared<QStringList>();
        UpdateShutdownSteps services;
        for (const QString& row : steps)
            services.append(stepOf(row, recorded));
        const QFuture<void> done = shutdownForUpdate(services, [recorded](const QString& line) {
            // Replaces the measured time, which differs from run to run: "аудио — 3 мс" becomes
            // "аудио — N мс". The pattern is tied to the end of the line, so lines that report an
            // error stay as they are.
            static const QRegularExpression millis(QStringLiteral("— \\d+ мс$"));
            recorded->append(QStringLiteral("log ") +
                             QString(line).replace(millis, QStringLiteral("— N мс")));
        });
        QVERIFY(await(done));
        // Checked apart from finishing: a cancelled stop must not make the whole shutdown count as
        // cancelled.
        QVERIFY(!done.isCanceled());
        QCOMPARE(*recorded, events);
    }
};

ZT_TEST_MAIN(UpdateShutdownTest)
#include "UpdateShutdownTest.moc"
