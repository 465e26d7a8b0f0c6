/*
 * Hands each line to the registered sinks and then, outside release builds, to Qt's logging under
 * the category zt.app.
 */
#include "app/log/AppLogger.h"

#include "app/BuildKind.h"

#include <QtCore/QLoggingCategory>

#include <map>

Q_LOGGING_CATEGORY(lcApp, "zt.app")

namespace zt {

namespace {
std::map<int, AppLogger::Sink>& sinks()
{
    // Built on first use, so a sink can be added even during another file's static initialisation.
    static std::map<int, AppLogger::Sink> all;
    return all;
}
int g_nextSink = 1;
} // namespace

AppLogger& appLogger()
{
    static AppLogger logger;
    return logger;
}

bool AppLogger::writesOutput()
{
    return !isReleaseBuild();
}

int AppLogger::addSink(Sink sink)
{
    const int id = g_nextSink++;
    sinks().emplace(id, std::move(sink));
    return id;
}

void AppLogger::removeSink(int id)
{
    sinks().erase(id);
}

void AppLogger::write(Level level, const QString& line)
{
    // Sinks come before the build check, so they get lines in release builds too. The map is
    // walked in place: a sink must not remove itself from inside its call.
    for (const auto& entry : sinks())
        entry.second(level, line);
    if (!writesOutput())
        return;
    switch (level) {
    case Level::debug:
        qCDebug(lcApp).noquote() << line;
        break;
    case Level::info:
        qCInfo(lcApp).noquote() << line;
        break;
    case Level::warning:
        qCWarning(lcApp).noquote() << line;
        break;
    case Level::error:
        qCCritical(lcApp).noquote() << line;
        break;
    }
}

} // namespace zt
