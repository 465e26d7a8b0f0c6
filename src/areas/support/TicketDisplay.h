#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// A ticket date for the screen: "dd.MM.yyyy HH:mm" in local time (a time without a zone is
// already local); "—" when absent or empty; a text that is no ISO 8601 date-time as it is.
QString formatTicketDate(const std::optional<QString>& value);

// A description as the client wrote it, and the technical lines the app put after the
// separator (line feed, em dash, line feed).
struct TicketDescription
{
    QString mainText;
    QStringList technicalLines;

    ZT_VALUE(TicketDescription, mainText, technicalLines);
};

TicketDescription splitTicketDescription(const QString& description);

} // namespace zt
