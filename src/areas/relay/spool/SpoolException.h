#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

#include <exception>

namespace zt {

// A spool or report folder that cannot be created, listed or written. The message reads "The
// queue is unavailable: " and the file error, so the event is shown as not queued instead of
// being lost without a word.
class SpoolException : public Failure
{
public:
    explicit SpoolException(QString error);

    const QString& error() const { return m_error; }

    // What a note that says in its own words that the queue is unavailable tells of a caught
    // error: a spool failure's file error alone, any other error's message for the user.
    static QString detailOf(const std::exception& error);

private:
    QString m_error;
};

} // namespace zt
