#pragma once

#include "app/log/AppLogger.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zt::testing {

// Every line the app logger writes while it lives, with its level.
class LogRecorder
{
public:
    LogRecorder()
        : m_sink(appLogger().addSink([this](AppLogger::Level level, const QString& line) {
              lines.append(line);
              levels.append(level);
          }))
    {
    }
    ~LogRecorder() { appLogger().removeSink(m_sink); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    QStringList lines;
    // The level of each line, in the same order.
    QList<AppLogger::Level> levels;

    QStringList matching(const QString& part) const
    {
        QStringList out;
        for (const QString& line : lines) {
            if (line.contains(part))
                out.append(line);
        }
        return out;
    }
    QStringList at(AppLogger::Level level) const
    {
        QStringList out;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (levels.at(i) == level)
                out.append(lines.at(i));
        }
        return out;
    }

private:
    int m_sink;
};

} // namespace zt::testing
