/*
 * Prepares a ticket's date and description for display.
 */
#include "areas/support/TicketDisplay.h"

#include "base/TextForm.h"

#include <QtCore/QDateTime>

namespace zt {

QString TicketDescription::toString() const
{
    return TextForm(*this).str();
}

QString formatTicketDate(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return QStringLiteral("—");
    QDateTime parsed = QDateTime::fromString(*value, Qt::ISODateWithMs);
    // A text the first format does not take gets a second try before it is shown unparsed.
    if (!parsed.isValid())
        parsed = QDateTime::fromString(*value, Qt::ISODate);
    if (!parsed.isValid())
        return *value;
    return parsed.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// "No signal", the separator, then "App 2", an empty line and "Phone" give the main text "No
// signal" and the lines "App 2", "Phone". Only the first separator cuts; a later one leaves its
// dash among the technical lines.
TicketDescription splitTicketDescription(const QString& description)
{
    static const QString separator = QStringLiteral("\n\u2014\n");
    const qsizetype at = description.indexOf(separator);
    if (at < 0)
        return {description.trimmed(), {}};
    TicketDescription split{description.left(at).trimmed(), {}};
    for (const QString& line : description.mid(at + separator.size()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            split.technicalLines.append(trimmed);
    }
    return split;
}

} // namespace zt
