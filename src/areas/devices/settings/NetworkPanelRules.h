#pragma once

#include "areas/devices/settings/DeviceNetworkState.h"
#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What a state colour of the network section means; the section paints good blue, degraded
// amber, down red and noData grey.
ZT_ENUM(NetTone, good, degraded, down, noData)

// The derived states of the channels, from the "net" object where the rule says so.
bool isSwitchingChannels(const DeviceNetworkState& state);
bool isNoLink(const DeviceNetworkState& state);
bool isLanActive(const DeviceNetworkState& state);
bool isGsmActive(const DeviceNetworkState& state);
bool isModemDown(const DeviceNetworkState& state);
bool isEcoPowerDown(const DeviceNetworkState& state);

// A signal percentage as bars (0 to 4, never more however high the value) and a tone.
struct SignalLevel
{
    int bars = 0;
    NetTone tone = NetTone::down;

    ZT_VALUE(SignalLevel, bars, tone);
};
SignalLevel signalLevel(int percent);

// A line of the section: an icon name, a title, its tone and an explanation or none. Texts in
// the current language.
struct ChannelCase
{
    QString icon;
    QString title;
    NetTone tone = NetTone::noData;
    std::optional<QString> explanation;

    ZT_VALUE(ChannelCase, icon, title, tone, explanation);
};

// The active channel card of a state with "net": the first case that holds.
ChannelCase activeChannelCase(const DeviceNetworkState& state);
// The active channel row of a state without "net", by "activeNet".
ChannelCase activeChannelRowCase(const DeviceNetworkState& state);

// One channel row of the link channels card. Texts in the current language.
struct ChannelRowView
{
    bool active = false;
    QString status;
    NetTone tone = NetTone::noData;
    std::optional<QString> detail;
    std::optional<int> signalPercent;
    std::optional<QString> warning;
    std::optional<QString> note;

    ZT_VALUE(ChannelRowView, active, status, tone, detail, signalPercent, warning, note);
};
ChannelRowView lanRowView(const DeviceNetworkState& state);
ChannelRowView gsmRowView(const DeviceNetworkState& state);

// The card that stands under the active channel row when "net" is absent.
ZT_ENUM(NetworkSummaryKind, ethernetOnly, noSignalData, signalSummary)
NetworkSummaryKind networkSummaryKind(const DeviceNetworkState& state);

// The signal summary card of a state without "net" and with a percentage.
struct SignalSummaryView
{
    bool noNetwork = false;
    SignalLevel level;
    // The percentage followed by "%", or "No network".
    QString headline;
    // The network type chip; none without a type, for "-" and without a network.
    std::optional<QString> chip;

    ZT_VALUE(SignalSummaryView, noNetwork, level, headline, chip);
};
SignalSummaryView signalSummaryView(const DeviceNetworkState& state);

// A row of a details table: the label and the value, in the current language.
struct DetailRow
{
    QString label;
    QString value;

    ZT_VALUE(DetailRow, label, value);
};
// The five GSM rows; with "net" they prefer its gsm values, without it the top-level ones.
QList<DetailRow> gsmDetailRows(const DeviceNetworkState& state, bool fromNet);
// The operator: its name when a code is present and the name not empty, else the code; "No
// data" without a code.
QString operatorText(const DeviceNetworkState& state);

} // namespace zt
