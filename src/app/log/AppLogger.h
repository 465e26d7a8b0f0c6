#pragma once

#include <QtCore/QString>

#include <functional>

namespace zt {

// The one app-wide logger of diagnostic lines (requests, answers, failures and the rest).
// Lines reach the output in development builds only; tests may add a sink to read them.
class AppLogger
{
public:
    enum class Level
    {
        debug,
        info,
        warning,
        error
    };
    using Sink = std::function<void(Level, const QString&)>;

    void debug(const QString& line) { write(Level::debug, line); }
    void info(const QString& line) { write(Level::info, line); }
    void warning(const QString& line) { write(Level::warning, line); }
    void error(const QString& line) { write(Level::error, line); }

    // Returns an id for removeSink.
    int addSink(Sink sink);
    void removeSink(int id);

    static bool writesOutput();

private:
    void write(Level level, const QString& line);
};

AppLogger& appLogger();

} // namespace zt
