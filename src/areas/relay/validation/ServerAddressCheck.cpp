/*
 * Decides whether an address may be used for a channel. A serial port must be in the list the
 * caller passes; a TCP host must parse as an IP address or have the form of a DNS name. Only the
 * form is tested, nothing is resolved or contacted. A refusal carries the offending value and
 * builds its message when asked.
 */
#include "areas/relay/validation/ServerAddressCheck.h"

#include "areas/relay/texts/RelaySyncTexts.h"
#include "l10n/AppTexts.h"

#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>

namespace zt {

namespace {
namespace address_check {

// DNS length limits, applied to the ASCII form: a short international name can grow past them once
// encoded.
constexpr qsizetype kMaxHostName = 253;
constexpr qsizetype kMaxLabel = 63;

bool isLabelCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'-' || u == u'_';
}

bool isHostName(const QString& host)
{
    // An international name is checked in the form it travels in.
    const QByteArray ace = QUrl::toAce(host, QUrl::AceTransitionalProcessing);
    if (ace.isEmpty() || ace.size() > kMaxHostName)
        return false;
    QString name = QString::fromLatin1(ace);
    // One closing dot marks a fully qualified name and is dropped; otherwise split would yield an
    // empty last label and refuse it.
    if (name.endsWith(u'.'))
        name.chop(1);
    for (const QString& label : name.split(u'.')) {
        // An empty label comes from two dots in a row, as in "a..b", or from a leading dot.
        if (label.isEmpty() || label.size() > kMaxLabel || label.startsWith(u'-') ||
            label.endsWith(u'-'))
            return false;
        for (const QChar c : label) {
            if (!isLabelCharacter(c))
                return false;
        }
    }
    return true;
}

} // namespace address_check
} // namespace

bool isHostNameOrAddress(const QString& host)
{
    const QString trimmed = host.trimmed();
    if (trimmed.isEmpty())
        return false;
    QHostAddress address;
    // Must come before the name check, which would refuse the colons of an IPv6 address.
    if (address.setAddress(trimmed))
        return true;
    return address_check::isHostName(trimmed);
}

std::optional<ServerAddressRefusal> serverAddressRefusal(const ReceiverConfig& receiver,
                                                         const QStringList& listedPorts)
{
    if (receiver.transport == RelayTransportKind::serial) {
        // Exactly as listed: a path that only resolves to a port, or any other device or file,
        // is not one.
        if (!listedPorts.contains(receiver.serial.portName))
            return ServerAddressRefusal{true, receiver.serial.portName};
        return std::nullopt;
    }
    if (!isHostNameOrAddress(receiver.host))
        return ServerAddressRefusal{false, receiver.host};
    // A backup host is tested only when the receiver has a backup address.
    if (receiver.hasBackupAddress() && !isHostNameOrAddress(receiver.backupHost))
        return ServerAddressRefusal{false, receiver.backupHost};
    return std::nullopt;
}

QString ServerAddressRefusal::message(AppLocale locale) const
{
    const Text& text = comPort ? RelaySyncTexts::comPortNotListed : RelaySyncTexts::hostNotAName;
    return text.in(locale).arg(value);
}

QString ServerAddressRefusal::message() const
{
    return message(currentTexts().locale());
}

} // namespace zt
