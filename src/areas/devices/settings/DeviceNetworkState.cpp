/*
 * Turns a device's loosely typed JSON state into a DeviceNetworkState, field by field, so that one
 * unusable value leaves its own field absent without disturbing the others. readDeviceNetworkState
 * fetches the top-level values through at() and gives them to small readers for numbers, texts,
 * flags and channel names. A nested "net" object goes to readNet, which passes its "lan" and "gsm"
 * objects on to readLan and readGsm. Nothing is kept between calls.
 */
#include "areas/devices/settings/DeviceNetworkState.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

namespace zt {

namespace network_state {

// A missing key gives an undefined value, not a null, so the readers have to cope with both.
QJsonValue at(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1StringView(key));
}

std::optional<int> wholeNumber(const QJsonObject& object, const char* key)
{
    const QJsonValue value = at(object, key);
    return isPresent(value) ? looseInt(value) : std::nullopt;
}

// A text field used as sent; a number or a flag there is read as its text form, which is what
// a firmware that sends them so means.
std::optional<QString> plainText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = at(object, key);
    if (value.isString())
        return value.toString();
    if (value.isDouble() || value.isBool())
        return jsonText(value);
    // Null, a missing key, a list and an object all end here as absent.
    return std::nullopt;
}

std::optional<QString> upperText(const QJsonObject& object, const char* key)
{
    // Only absence is passed on as absence: "eco" becomes "ECO", while an empty text stays present
    // and empty.
    const std::optional<QString> text = plainText(object, key);
    return text ? std::optional<QString>(text->toUpper()) : std::nullopt;
}

std::optional<QJsonObject> nested(const QJsonObject& object, const char* key)
{
    const QJsonValue value = at(object, key);
    // An empty object still counts as present: "lan": {} gives a LanChannel with both flags
    // absent, while "lan": null gives no LanChannel.
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

LanChannel readLan(const QJsonObject& lan)
{
    return {.link = readLooseBool(at(lan, "link")),
            .connected = readLooseBool(at(lan, "connected"))};
}

GsmChannel readGsm(const QJsonObject& gsm)
{
    return {.powered = readLooseBool(at(gsm, "powered")),
            .registered = readLooseBool(at(gsm, "registered")),
            .connected = readLooseBool(at(gsm, "connected")),
            .rssi = wholeNumber(gsm, "rssi"),
            .signalPercent = wholeNumber(gsm, "signalPercent")};
}

NetChannels readNet(const QJsonObject& net)
{
    NetChannels channels;
    // Goes through the same normalisation as the top-level "activeNet", so the two can be compared
    // directly.
    channels.active = normaliseChannelName(at(net, "active"));
    if (const std::optional<QJsonObject> lan = nested(net, "lan"))
        channels.lan = readLan(*lan);
    if (const std::optional<QJsonObject> gsm = nested(net, "gsm"))
        channels.gsm = readGsm(*gsm);
    return channels;
}

} // namespace network_state

QString LanChannel::toString() const
{
    return TextForm(*this).str();
}

QString GsmChannel::toString() const
{
    return TextForm(*this).str();
}

QString NetChannels::toString() const
{
    return TextForm(*this).str();
}

QString DeviceNetworkState::toString() const
{
    return TextForm(*this).str();
}

std::optional<bool> readLooseBool(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    // Any number but zero is true, 0.5 and -1 included.
    if (value.isDouble())
        return value.toDouble() != 0;
    if (value.isString()) {
        const QString text = value.toString();
        if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Texts holding digits end here too: the number 1 reads as true, but the text "1" is absent.
    return std::nullopt;
}

std::optional<QString> normaliseChannelName(const QJsonValue& value)
{
    if (!isPresent(value))
        return std::nullopt;
    // Trimming comes before the empty test and the "eth" test, so a text of blanks is absent and "
    // ETH " becomes "lan".
    const QString name = jsonText(value).trimmed().toLower();
    if (name.isEmpty())
        return std::nullopt;
    if (name == QLatin1StringView("eth"))
        return QStringLiteral("lan");
    return name;
}

DeviceNetworkState readDeviceNetworkState(const std::optional<QJsonObject>& entry)
{
    using namespace network_state;
    if (!entry)
        return {};
    const QJsonObject& state = *entry;
    DeviceNetworkState read;
    read.signalPercent = wholeNumber(state, "signalPercent");
    read.signalRssi = wholeNumber(state, "signalRssi");
    read.signalDbm = wholeNumber(state, "signalDbm");
    read.networkType = plainText(state, "networkType");
    read.activeNet = normaliseChannelName(at(state, "activeNet"));
    read.operatorCode = plainText(state, "operatorCode");
    read.operatorName = plainText(state, "operatorName");
    read.gsmRegistered = readLooseBool(at(state, "gsmRegistered"));
    read.netMode = plainText(state, "netMode");
    // Upper-cased, as is gsmOffReason below, so that both can be compared with upper-case words;
    // netMode above keeps its letters as sent.
    read.powerMode = upperText(state, "powerMode");
    read.hasPower = readLooseBool(at(state, "hasPower"));
    read.gsmState = wholeNumber(state, "gsmState");
    read.gsmOffReason = upperText(state, "gsmOffReason");
    read.lanLink = readLooseBool(at(state, "lanLink"));
    read.localIp = plainText(state, "localIp");
    // The flat fields and "net" are read independently and neither fills the other: a state with
    // only net.lan.link leaves lanLink absent.
    if (const std::optional<QJsonObject> net = nested(state, "net"))
        read.net = readNet(*net);
    return read;
}

} // namespace zt
