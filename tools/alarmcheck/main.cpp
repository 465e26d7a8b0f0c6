#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "console/widgets/QtAudioEngine.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>

// Sounds the alarm on the desktop's sound output as the console does while new incidents wait:
// the looping alarm is started for the first incident and asked for again by each next one
// (every 20 s by default) until the time is up. It prints "alarm sounding" once the first start
// has a voice, so that a recording can begin then, and exits with 2 when no voice could start.
int main(int argc, char** argv)
{
    using namespace zt;
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Sounds the looping alarm through the console's own audio layers."));
    options.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("How long the alarm is kept on."),
                                     QStringLiteral("s"), QStringLiteral("70"));
    const QCommandLineOption every(QStringLiteral("incident-every"),
                                   QStringLiteral("Seconds between two new incidents."),
                                   QStringLiteral("s"), QStringLiteral("20"));
    const QCommandLineOption sound(QStringLiteral("sound"),
                                   QStringLiteral("The chosen sound: a built-in key or a file."),
                                   QStringLiteral("sound"), QStringLiteral("sound_1"));
    options.addOptions({seconds, every, sound});
    options.process(app);

    QTextStream out(stdout);
    auto say = [&out](const QString& line) { out << line << Qt::endl; };

    ProviderScope scope(QList<ProviderOverride>{
        preferenceStoreProvider.overrideWithValue(
            PreferenceStore::inMemory({{prefkeys::sound, options.value(sound)}})),
        audioEngineProvider.overrideWithValue(std::make_shared<QtAudioEngine>())});
    AlarmSoundController& alarm = scope.notifier(alarmSoundProvider);

    int incidents = 0;
    auto newIncident = [&] {
        ++incidents;
        alarm.play().then(&app, [&, number = incidents](QFuture<bool> answer) {
            bool sounding = false;
            try {
                sounding = answer.result();
            } catch (const std::exception& failure) {
                say(QStringLiteral("incident %1: the alarm failed: %2")
                        .arg(number)
                        .arg(QString::fromLocal8Bit(failure.what())));
            }
            say(QStringLiteral("incident %1: alarm %2")
                    .arg(number)
                    .arg(sounding ? QStringLiteral("sounding") : QStringLiteral("silent")));
            if (number == 1 && !sounding)
                app.exit(2);
        });
    };
    QTimer arrivals;
    QObject::connect(&arrivals, &QTimer::timeout, &app, newIncident);
    arrivals.start(options.value(every).toInt() * 1000);
    QTimer::singleShot(options.value(seconds).toInt() * 1000, &app, [&] {
        alarm.stop();
        say(QStringLiteral("alarm stopped after %1 incidents").arg(incidents));
        app.exit(0);
    });
    newIncident();
    return app.exec();
}
