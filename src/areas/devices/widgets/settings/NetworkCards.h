#pragma once

#include "areas/devices/settings/NetworkPanelRules.h"

#include <QtCore/QList>

class QLabel;

namespace zt {

class Surface;

// The cards of a device's network section, each built from what the rules read off the live
// state; none keeps state of its own. Every text from the device is shown as written.

// A dark rounded box with side margins and inner spacing; outlined when a border is given.
Surface* infoBox(QWidget* parent, const QColor& border = Qt::transparent);

// With "net": the active channel's icon, "Active channel", the case's title at the right and,
// when the case has one, its explanation under the row.
Surface* activeChannelCard(const ChannelCase& shown, QWidget* parent);
// Without "net": the same row without an explanation.
Surface* activeChannelRow(const ChannelCase& shown, QWidget* parent);

// "Link channels" and a row for the LAN and the modem.
QWidget* linkChannelsCard(const DeviceNetworkState& state, QWidget* parent);
// One channel: icon, title, its role, the status at the right, then the detail, the signal
// line, the warning and the note where there are any; the active one outlined in blue.
Surface* channelRow(const QString& icon, const QString& title, const ChannelRowView& row,
                    QWidget* parent);

// The label at the left and the value at the right of each row, thin lines between them.
Surface* detailsTable(const QList<DetailRow>& rows, QWidget* parent);

Surface* ethernetOnlyCard(QWidget* parent);
Surface* noSignalDataCard(QWidget* parent);
// The summary card of a state without "net" and with a percentage, and the table under it.
QWidget* signalSummary(const DeviceNetworkState& state, QWidget* parent);
// The network type in bold accent letters on a pill of the accent at 14 %.
Surface* networkTypeChip(const QString& type, QWidget* parent);

} // namespace zt
