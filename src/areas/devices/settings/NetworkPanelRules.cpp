/*
 * Derives what the network section shows from a DeviceNetworkState, without changing it or keeping
 * anything between calls. Small helpers read optional values so that an unknown one matches
 * nothing, the channel predicates build on them, and the view functions pick texts and tones from
 * the predicates. The card and the two channel rows read mainly the "net" object, while
 * activeChannelRowCase, networkSummaryKind and signalSummaryView use the top-level fields. Most
 * choices are ordered chains in which the first match wins, so moving a branch changes the result.
 */
#include "areas/devices/settings/NetworkPanelRules.h"

#include "areas/devices/texts/DeviceNetworkTexts.h"
#include "base/TextForm.h"
#include "l10n/texts/CommonTexts.h"

namespace zt {

namespace network_rules {

// An absent flag equals neither true nor false, so is(flag, false) means "known to be false" and
// is not the opposite of is(flag, true).
bool is(const std::optional<bool>& flag, bool value)
{
    return flag.has_value() && *flag == value;
}

// The comparison is exact, case included, and an absent text matches no value.
bool textIs(const std::optional<QString>& text, const char* value)
{
    return text.has_value() && *text == QLatin1StringView(value);
}

// A missing "net" and a "net" without an active channel give the same empty result, so callers
// need no separate check.
std::optional<QString> netActive(const DeviceNetworkState& state)
{
    return state.net ? state.net->active : std::nullopt;
}

std::optional<LanChannel> lanOf(const DeviceNetworkState& state)
{
    return state.net ? state.net->lan : std::nullopt;
}

std::optional<GsmChannel> gsmOf(const DeviceNetworkState& state)
{
    return state.net ? state.net->gsm : std::nullopt;
}

QString flagText(const std::optional<bool>& flag)
{
    if (!flag)
        return CommonTexts::noData();
    return *flag ? DeviceNetworkTexts::registered() : DeviceNetworkTexts::notRegistered();
}

} // namespace network_rules

using namespace network_rules;

QString SignalLevel::toString() const
{
    return TextForm(*this).str();
}

QString ChannelCase::toString() const
{
    return TextForm(*this).str();
}

QString ChannelRowView::toString() const
{
    return TextForm(*this).str();
}

QString SignalSummaryView::toString() const
{
    return TextForm(*this).str();
}

QString DetailRow::toString() const
{
    return TextForm(*this).str();
}

// Only an explicit "-" counts. With no active value at all the channel is unknown, not switching.
bool isSwitchingChannels(const DeviceNetworkState& state)
{
    return textIs(netActive(state), "-");
}

// A narrower form of switching: no channel is active and neither one is known to be up. Unknown
// flags count as not up, so "-" with no LAN or GSM data is already no link.
bool isNoLink(const DeviceNetworkState& state)
{
    const std::optional<LanChannel> lan = lanOf(state);
    const std::optional<GsmChannel> gsm = gsmOf(state);
    const bool lanUp = lan && is(lan->link, true) && is(lan->connected, true);
    const bool gsmUp = gsm && is(gsm->powered, true) && is(gsm->connected, true);
    return isSwitchingChannels(state) && !lanUp && !gsmUp;
}

bool isLanActive(const DeviceNetworkState& state)
{
    return textIs(netActive(state), "lan");
}

bool isGsmActive(const DeviceNetworkState& state)
{
    return textIs(netActive(state), "gsm");
}

// Either source is enough: powered known to be false, or a top-level gsmState of 0. An absent
// gsmState does not equal 0, so missing data never reads as a modem that is down.
bool isModemDown(const DeviceNetworkState& state)
{
    const std::optional<GsmChannel> gsm = gsmOf(state);
    return (gsm && is(gsm->powered, false)) || state.gsmState == 0;
}

// ECO counts whatever the supply, AUTO only when hasPower is known to be false.
bool isEcoPowerDown(const DeviceNetworkState& state)
{
    return textIs(state.powerMode, "ECO") ||
           (textIs(state.powerMode, "AUTO") && is(state.hasPower, false));
}

// Bars and tone have separate limits, so they do not change together. 20 gives one bar and down,
// 25 two bars and degraded, 50 three bars but still degraded, and 51 three bars and good.
SignalLevel signalLevel(int percent)
{
    SignalLevel level;
    if (percent <= 0)
        level.bars = 0;
    else if (percent < 25)
        level.bars = 1;
    else if (percent < 50)
        level.bars = 2;
    else if (percent < 75)
        level.bars = 3;
    else
        level.bars = 4;
    if (percent <= 20)
        level.tone = NetTone::down;
    else if (percent <= 50)
        level.tone = NetTone::degraded;
    else
        level.tone = NetTone::good;
    return level;
}

ChannelCase activeChannelCase(const DeviceNetworkState& state)
{
    // Has to come before the switching case: each no-link state is also a switching one and would
    // otherwise be shown as that.
    if (isNoLink(state))
        return {QStringLiteral("cloud"), DeviceNetworkTexts::noLinkTitle(), NetTone::down,
                DeviceNetworkTexts::noLinkExplanation()};
    if (isSwitchingChannels(state))
        return {QStringLiteral("refresh"), DeviceNetworkTexts::switching(), NetTone::degraded,
                DeviceNetworkTexts::switchingExplanation()};
    if (isLanActive(state))
        return {QStringLiteral("structure"), DeviceNetworkTexts::ethernet(), NetTone::good,
                std::nullopt};
    if (isGsmActive(state))
        return {QStringLiteral("station"), DeviceNetworkTexts::gsm(), NetTone::good, std::nullopt};
    return {QStringLiteral("questionCircle"), CommonTexts::noData(), NetTone::noData, std::nullopt};
}

ChannelCase activeChannelRowCase(const DeviceNetworkState& state)
{
    if (textIs(state.activeNet, "lan"))
        return {QStringLiteral("structure"), DeviceNetworkTexts::ethernet(), NetTone::good,
                std::nullopt};
    if (textIs(state.activeNet, "gsm"))
        return {QStringLiteral("station"), DeviceNetworkTexts::gsm(), NetTone::good, std::nullopt};
    if (textIs(state.activeNet, "off"))
        return {QStringLiteral("cloud"), DeviceNetworkTexts::off(), NetTone::down, std::nullopt};
    return {QStringLiteral("questionCircle"), CommonTexts::noData(), NetTone::noData, std::nullopt};
}

ChannelRowView lanRowView(const DeviceNetworkState& state)
{
    ChannelRowView row;
    row.active = isLanActive(state);
    const std::optional<LanChannel> lan = lanOf(state);
    // The link inside "net" wins when it is known, and the top-level lanLink fills in when it is
    // not.
    const std::optional<bool> linkValue = lan && lan->link ? lan->link : state.lanLink;
    // A link known to be down is tested before connected, so it wins over a connected flag that
    // disagrees. With lanLink true but no LAN object the status is still no data, since nothing
    // tells whether the channel is connected.
    if (!lan && !linkValue)
        row.status = CommonTexts::noData();
    else if (is(linkValue, false))
        row.status = DeviceNetworkTexts::lanNoLink();
    else if (!lan)
        row.status = CommonTexts::noData();
    else if (is(lan->connected, true))
        row.status = DeviceNetworkTexts::connected();
    else if (is(lan->link, true))
        row.status = DeviceNetworkTexts::linkNotConnected();
    else
        row.status = CommonTexts::noData();

    // Chosen apart from the status, so the two can differ: a LAN object with neither link nor
    // connected known gets the no-data text but the degraded tone. The first condition is the same
    // known-down link that the status tests, from "net" first and lanLink second.
    if ((lan && is(lan->link, false)) || ((!lan || !lan->link) && is(state.lanLink, false)))
        row.tone = NetTone::down;
    else if (!lan)
        row.tone = NetTone::noData;
    else if (is(lan->connected, true))
        row.tone = NetTone::good;
    else
        row.tone = NetTone::degraded;

    // An all-zero address is treated like an empty one and leaves the row without a detail.
    if (state.localIp && !state.localIp->isEmpty() &&
        *state.localIp != QLatin1StringView("0.0.0.0"))
        row.detail = DeviceNetworkTexts::ipPrefix() + *state.localIp;
    return row;
}

ChannelRowView gsmRowView(const DeviceNetworkState& state)
{
    ChannelRowView row;
    row.active = isGsmActive(state);
    const std::optional<GsmChannel> gsm = gsmOf(state);
    const bool modemDown = isModemDown(state);
    const bool eco = isEcoPowerDown(state);
    // The modem-down cases stand first, so stale registered or connected flags cannot hide them.
    // Among them eco outranks the off reason: a modem down in ECO mode with NO_SIM reads as off
    // for eco, and an unlisted reason falls to the plain modem-off text.
    if (modemDown && eco)
        row.status = DeviceNetworkTexts::offEco();
    else if (modemDown && textIs(state.gsmOffReason, "NO_SIM"))
        row.status = DeviceNetworkTexts::noSim();
    else if (modemDown && textIs(state.gsmOffReason, "SIM_NOT_REGISTERED"))
        row.status = DeviceNetworkTexts::simNotRegistered();
    else if (modemDown)
        row.status = DeviceNetworkTexts::modemOff();
    else if (!gsm)
        row.status = CommonTexts::noData();
    else if (is(gsm->registered, false))
        row.status = DeviceNetworkTexts::noNetwork();
    else if (is(gsm->connected, true))
        row.status = DeviceNetworkTexts::connected();
    else if (state.gsmState && *state.gsmState >= 1 && *state.gsmState <= 9)
        row.status = DeviceNetworkTexts::connecting();
    else if (is(gsm->powered, true))
        row.status = DeviceNetworkTexts::modemPowered();
    else
        row.status = CommonTexts::noData();

    // A modem that is down is painted as no data rather than down. Connecting and merely powered
    // modems get that tone too, though their status has a text.
    if (modemDown || !gsm)
        row.tone = NetTone::noData;
    else if (is(gsm->registered, false))
        row.tone = NetTone::degraded;
    else if (is(gsm->connected, true))
        row.tone = NetTone::good;
    else
        row.tone = NetTone::noData;

    // Filled in even when the modem counts as down, so a percentage that "net" still carries is
    // passed on.
    if (gsm) {
        row.signalPercent = gsm->signalPercent;
        // Both flags must be known: a powered modem with unknown registration gives no warning.
        if (is(gsm->powered, true) && is(gsm->registered, false))
            row.warning = DeviceNetworkTexts::backupNotReady();
    }
    // Eco explains the power-down first. Otherwise any off reason that is present gives the note,
    // including one the status does not name.
    if (modemDown) {
        if (eco)
            row.note = DeviceNetworkTexts::ecoNote();
        else if (state.gsmOffReason)
            row.note = DeviceNetworkTexts::selfPoweredDownNote();
    }
    return row;
}

NetworkSummaryKind networkSummaryKind(const DeviceNetworkState& state)
{
    // An active LAN wins even if a signal percentage is present.
    if (textIs(state.activeNet, "lan"))
        return NetworkSummaryKind::ethernetOnly;
    // Tests presence, not size: a signal of 0 percent still gets the summary card.
    if (!state.signalPercent)
        return NetworkSummaryKind::noSignalData;
    return NetworkSummaryKind::signalSummary;
}

SignalSummaryView signalSummaryView(const DeviceNetworkState& state)
{
    SignalSummaryView view;
    const int percent = state.signalPercent.value_or(0);
    // An RSSI of 99 or a registration known to be false overrides the percentage. With 60 percent
    // and RSSI 99 the card shows the no-network headline, zero bars, the down tone and no chip.
    view.noNetwork = state.signalRssi == 99 || is(state.gsmRegistered, false);
    view.level = signalLevel(view.noNetwork ? 0 : percent);
    if (view.noNetwork)
        view.level.bars = 0;
    view.headline =
        view.noNetwork ? DeviceNetworkTexts::noNetwork() : QString::number(percent) + u'%';
    if (state.networkType && !textIs(state.networkType, "-") && !view.noNetwork)
        view.chip = *state.networkType;
    return view;
}

QString operatorText(const DeviceNetworkState& state)
{
    // The code decides: a name that comes without a code is not shown.
    if (!state.operatorCode || state.operatorCode->isEmpty())
        return CommonTexts::noData();
    if (state.operatorName && !state.operatorName->isEmpty())
        return *state.operatorName;
    return *state.operatorCode;
}

QList<DetailRow> gsmDetailRows(const DeviceNetworkState& state, bool fromNet)
{
    // Leaving this empty when fromNet is false sends the lookups below to the top-level fields,
    // even if the state does hold a "net" object.
    const std::optional<GsmChannel> gsm = fromNet ? gsmOf(state) : std::nullopt;
    // The fallback works field by field, so a GSM object that lacks only its RSSI still supplies
    // its registration.
    const std::optional<bool> registered =
        gsm && gsm->registered ? gsm->registered : state.gsmRegistered;
    const std::optional<int> rssi = gsm && gsm->rssi ? gsm->rssi : state.signalRssi;
    const bool typeKnown = state.networkType && !textIs(state.networkType, "-");
    // The order here is the order of the table. An RSSI of 99 and a level of -999 dBm are shown as
    // no data, like absent values. Network type, operator and dBm come from the top level in both
    // modes.
    return {
        {DeviceNetworkTexts::networkType(), typeKnown ? *state.networkType : CommonTexts::noData()},
        {DeviceNetworkTexts::networkRegistration(), flagText(registered)},
        {DeviceNetworkTexts::operatorPlmn(), operatorText(state)},
        {DeviceNetworkTexts::signalLevelCsq(),
         rssi && *rssi != 99 ? QString::number(*rssi) : CommonTexts::noData()},
        {DeviceNetworkTexts::signalLevel(),
         state.signalDbm && *state.signalDbm != -999
             ? QString::number(*state.signalDbm) + DeviceNetworkTexts::dbmSuffix()
             : CommonTexts::noData()},
    };
}

} // namespace zt
