/*
 * Builds phone and mail links from contact texts typed in free form, or none when nothing usable
 * is left.
 */
#include "areas/support/TicketContactLinks.h"

namespace zt {

// "+1 (555) 010-99" becomes "tel:+155501099"; a lone "+" has no digit and gives none.
std::optional<QUrl> ticketPhoneLink(const std::optional<QString>& phone)
{
    if (!phone)
        return std::nullopt;
    QString dialled;
    bool hasDigit = false;
    for (const QChar c : *phone) {
        // ASCII digits only: a dialler takes no other script's digits.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            dialled.append(c);
            hasDigit = true;
        } else if (c == QLatin1Char('+')) {
            dialled.append(c);
        }
    }
    if (!hasDigit)
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(dialled, QUrl::DecodedMode);
    return url;
}

std::optional<QUrl> ticketMailLink(const std::optional<QString>& email)
{
    if (!email)
        return std::nullopt;
    const QString address = email->trimmed();
    if (address.isEmpty())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode takes the address literally, so a typed "%" is itself encoded and not read as
    // the start of an escape.
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

} // namespace zt
