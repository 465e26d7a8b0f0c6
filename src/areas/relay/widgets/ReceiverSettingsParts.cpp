/*
 * Turns a receiver's settings, its sending counts and its channel status into rows, cards and
 * notices. Each of the three public functions only appends to the column it is given and keeps
 * nothing, so the caller empties the column before laying a part out again. Values become text
 * here, with optional ones left out or replaced by a "not set" or "disabled" text, and amber or
 * red marks what needs attention.
 */
#include "areas/relay/widgets/ReceiverSettingsParts.h"

#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/texts/ForwardingPageTexts.h"
#include "areas/relay/widgets/ReceiverInfoGroup.h"
#include "areas/relay/widgets/ReceiverInfoRow.h"
#include "areas/relay/widgets/ReceiverInfoSubheading.h"
#include "areas/relay/widgets/ReceiverNotice.h"
#include "areas/relay/widgets/TestPeriodText.h"
#include "base/Palette.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>

#include <chrono>

namespace zt {

namespace {

using std::chrono::duration_cast;

// A row of a group: made for one, placed by it.
ReceiverInfoRow* grouped(const QString& label, const QString& value,
                         std::optional<QColor> colour = std::nullopt)
{
    return new ReceiverInfoRow(label, value, true, colour);
}

void addGroup(QVBoxLayout& column, const QList<ReceiverInfoRow*>& rows)
{
    column.addWidget(new ReceiverInfoGroup(rows));
}

void addOwnCard(QVBoxLayout& column, const QString& label, const QString& value)
{
    // Made without a parent; the layout gives it one when it is added. The same goes for the
    // groups, subheadings and notices.
    column.addWidget(new ReceiverInfoRow(label, value, false));
}

QString timeOfDay(const QDateTime& at)
{
    // Converted to local time first. The date is dropped, so a time from yesterday looks like one
    // from today.
    return at.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}

QString periodicTestText(const ReceiverConfig& receiver)
{
    if (!receiver.testEnabled)
        return ForwardingPageTexts::disabled();
    // The cast drops a part of a minute: 90 seconds would count as 1 minute.
    const auto minutes = duration_cast<std::chrono::minutes>(receiver.testInterval).count();
    // One arg() call with all three strings fills the places in a single pass, so a percent sign
    // followed by a digit in the object number is not taken for a place.
    return ForwardingPageTexts::periodicTestValue().arg(formatTestPeriod(int(minutes)),
                                                        receiver.testObjectNumber,
                                                        QString::number(receiver.testEventCode));
}

} // namespace

void layOutReceiverSettings(QVBoxLayout& column, const ReceiverConfig& receiver)
{
    addOwnCard(column, ForwardingPageTexts::name(), receiver.displayName());
    addOwnCard(column, ForwardingPageTexts::protocol(), protocolLabelFor(receiver.protocolId));
    // A transport without a label of its own is shown as a COM port.
    addOwnCard(column, ForwardingPageTexts::connectionType(),
               transportLabel(receiver.transport).value_or(ForwardingPageTexts::comPort()));

    // A serial receiver has a port label in place of network addresses, so neither address group
    // is made for it.
    if (receiver.transport == RelayTransportKind::serial) {
        addOwnCard(column, ForwardingPageTexts::comPort(), receiver.serial.label());
    } else {
        column.addWidget(new ReceiverInfoSubheading(ForwardingPageTexts::primaryAddress()));
        addGroup(column, {grouped(ForwardingPageTexts::address(), receiver.host),
                          grouped(ForwardingPageTexts::port(), QString::number(receiver.port))});
        column.addWidget(new ReceiverInfoSubheading(ForwardingPageTexts::backupAddress()));
        const QString notSet = ForwardingPageTexts::notSet();
        // Host and port are judged separately, so one can read as not set beside a real value in
        // the other. A host of spaces counts as empty, but one that is shown appears as stored,
        // untrimmed; a port of 0 means none.
        addGroup(
            column,
            {grouped(ForwardingPageTexts::address(),
                     receiver.backupHost.trimmed().isEmpty() ? notSet : receiver.backupHost),
             grouped(ForwardingPageTexts::port(),
                     receiver.backupPort == 0 ? notSet : QString::number(receiver.backupPort))});
    }

    column.addSpacing(8);
    addGroup(column, {grouped(ForwardingPageTexts::receiverNumber(), receiver.receiverNumber),
                      grouped(ForwardingPageTexts::lineNumber(), receiver.lineNumber),
                      grouped(ForwardingPageTexts::objectNumberLength(),
                              QString::number(receiver.objectNumberLength))});

    column.addSpacing(8);
    // Built as a list because the rows vary: three without waiting for an acknowledgement, four
    // with it.
    QList<ReceiverInfoRow*> link{
        grouped(ForwardingPageTexts::waitForAck(),
                receiver.waitForAck ? CommonTexts::yes() : CommonTexts::no())};
    // The timeout matters only when an answer is awaited. Whole seconds are shown, so 1500
    // milliseconds would read as 1.
    if (receiver.waitForAck) {
        const auto seconds = duration_cast<std::chrono::seconds>(receiver.ackTimeout).count();
        link.append(grouped(ForwardingPageTexts::responseTimeout(),
                            ForwardingPageTexts::seconds().arg(seconds)));
    }
    const auto keepalive = duration_cast<std::chrono::seconds>(receiver.keepaliveInterval).count();
    // This row stays when keepalive is off and says so, unlike the timeout row, which is left out.
    link.append(grouped(ForwardingPageTexts::keepalive(),
                        receiver.keepaliveEnabled
                            ? ForwardingPageTexts::everySeconds().arg(keepalive)
                            : ForwardingPageTexts::disabled()));
    link.append(grouped(ForwardingPageTexts::periodicTest(), periodicTestText(receiver)));
    addGroup(column, link);
}

void layOutWhatWeSend(QVBoxLayout& column, int objectsToSend, int ownObjectNumbers)
{
    const QColor amber = colourAt(palette::warningAmber);
    column.addWidget(new ReceiverInfoSubheading(ForwardingPageTexts::whatWeSend()));
    // At most one row is amber, the first cause: with 0 objects only the object count is, whatever
    // the other number. With 5 objects and 0 numbers it is the second row, and with 5 and 3
    // neither.
    addGroup(column,
             {grouped(ForwardingPageTexts::objectsToSend(), QString::number(objectsToSend),
                      objectsToSend == 0 ? std::optional(amber) : std::nullopt),
              grouped(ForwardingPageTexts::ownObjectNumbers(), QString::number(ownObjectNumbers),
                      objectsToSend > 0 && ownObjectNumbers == 0 ? std::optional(amber)
                                                                 : std::nullopt)});
    // The notice follows the same order as the colours, so it explains the amber row: no objects
    // first, then objects without numbers of their own.
    if (objectsToSend == 0) {
        column.addSpacing(8);
        column.addWidget(new ReceiverNotice(ForwardingPageTexts::noObjectsTitle(),
                                            ForwardingPageTexts::noObjectsText()));
    } else if (ownObjectNumbers == 0) {
        column.addSpacing(8);
        column.addWidget(new ReceiverNotice(ForwardingPageTexts::noNumbersTitle(),
                                            ForwardingPageTexts::noNumbersText()));
    }
}

void layOutLinkState(QVBoxLayout& column, const ChannelStatus& status)
{
    const QColor amber = colourAt(palette::warningAmber);
    const QColor red = colourAt(palette::accentRed);
    column.addWidget(new ReceiverInfoSubheading(ForwardingPageTexts::state()));
    QList<ReceiverInfoRow*> rows;
    // Connected is tested before running. Both ways of being down are red here, whereas
    // linkStateColour() gives a stopped link amber.
    if (status.connected)
        rows.append(grouped(ForwardingPageTexts::channel(), ForwardingPageTexts::connected(),
                            colourAt(palette::accentBlue)));
    else
        rows.append(grouped(ForwardingPageTexts::channel(),
                            status.running ? ForwardingPageTexts::notConnected()
                                           : ForwardingPageTexts::linkStopped(),
                            red));
    // Tested apart from the connection, so the row can appear beside either channel text.
    if (status.onBackup)
        rows.append(
            grouped(ForwardingPageTexts::address(), ForwardingPageTexts::onBackup(), amber));
    // Why the link is down: a start that failed, or the channel's last failure.
    if (!status.connected && status.lastError)
        rows.append(grouped(ForwardingPageTexts::lastError(), *status.lastError, red));
    // These two counts are shown even at zero; the rows after them appear only once there is
    // something to tell.
    rows.append(grouped(ForwardingPageTexts::delivered(), QString::number(status.sent)));
    rows.append(grouped(ForwardingPageTexts::pending(), QString::number(status.queueSize)));
    // Empty until there is a time to show, so the row is left out instead of showing a blank.
    if (status.lastSentAt)
        rows.append(grouped(ForwardingPageTexts::lastSend(), timeOfDay(*status.lastSentAt)));
    if (status.lastKeepaliveAt)
        rows.append(
            grouped(ForwardingPageTexts::lastKeepalive(), timeOfDay(*status.lastKeepaliveAt)));
    if (status.unexpectedBytes > 0)
        rows.append(grouped(ForwardingPageTexts::unexpectedBytes(),
                            QString::number(status.unexpectedBytes), amber));
    // The group is made last, once the list is complete, as it takes all its rows at construction.
    addGroup(column, rows);
}

} // namespace zt
