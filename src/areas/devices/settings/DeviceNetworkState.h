#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The device's Ethernet channel as it reports it under "net".
struct LanChannel
{
    std::optional<bool> link;
    std::optional<bool> connected;

    ZT_VALUE(LanChannel, link, connected);
};

// The GSM modem as the device reports it under "net". An rssi of 99 means no network.
struct GsmChannel
{
    std::optional<bool> powered;
    std::optional<bool> registered;
    std::optional<bool> connected;
    std::optional<int> rssi;
    std::optional<int> signalPercent;

    ZT_VALUE(GsmChannel, powered, registered, connected, rssi, signalPercent);
};

// The "net" object of a newer firmware: which channel carries the traffic and both channels.
struct NetChannels
{
    // "lan", "gsm", "off", or "-" while no channel is active.
    std::optional<QString> active;
    std::optional<LanChannel> lan;
    std::optional<GsmChannel> gsm;

    ZT_VALUE(NetChannels, active, lan, gsm);
};

// The link channels and signal of a device, read afresh from its live state whenever that
// changes and never stored: every field may be absent, and nothing here fails.
struct DeviceNetworkState
{
    std::optional<int> signalPercent;
    // 99: no network (CSQ scale).
    std::optional<int> signalRssi;
    // -999: the level is not known.
    std::optional<int> signalDbm;
    std::optional<QString> networkType;
    std::optional<QString> activeNet;
    std::optional<QString> operatorCode;
    std::optional<QString> operatorName;
    std::optional<bool> gsmRegistered;
    // Compared with the wire values of the modem modes, letter case included.
    std::optional<QString> netMode;
    // Upper case: "ECO", "AUTO".
    std::optional<QString> powerMode;
    std::optional<bool> hasPower;
    // 0: the modem is off; 1 to 9: it is connecting.
    std::optional<int> gsmState;
    // Upper case: "NO_SIM", "SIM_NOT_REGISTERED".
    std::optional<QString> gsmOffReason;
    std::optional<bool> lanLink;
    std::optional<QString> localIp;
    std::optional<NetChannels> net;

    ZT_VALUE(DeviceNetworkState, signalPercent, signalRssi, signalDbm, networkType, activeNet,
             operatorCode, operatorName, gsmRegistered, netMode, powerMode, hasPower, gsmState,
             gsmOffReason, lanLink, localIp, net);
};

// A flag as devices send it: a boolean as it is, a number true unless 0, the words "true" and
// "false" in any letter case but not padded; anything else absent.
std::optional<bool> readLooseBool(const QJsonValue& value);

// A channel name trimmed and in lower case, "eth" read as "lan"; absent when nothing is left.
std::optional<QString> normaliseChannelName(const QJsonValue& value);

// The device's entry of the live device states, or none for a device that has reported nothing
// (every field absent then).
DeviceNetworkState readDeviceNetworkState(const std::optional<QJsonObject>& entry);

} // namespace zt
