#include "areas/objects/ControlTabRules.h"

#include "api/access/Roles.h"
#include "areas/devices/texts/DeviceCommandTexts.h"
#include "areas/objects/texts/ControlTabTexts.h"
#include "base/TextForm.h"

#include <algorithm>
#include <cmath>

namespace zt {

QString ControlTile::toString() const
{
    return TextForm(*this).str();
}

namespace {

constexpr double kDesignWidth = 848;
constexpr double kDesignHeight = 604;
constexpr double kLockCardDesignHeight = 292;
constexpr double kMinScale = 0.55;
constexpr double kMaxScale = 1.0;
// What the tiles, paddings and gaps need below a filling status panel.
constexpr double kFillNeed = 416;
constexpr double kLockCardHeight = 260;
constexpr double kLockCardGap = 32;

std::optional<QString> privilegeHint(const PrivilegesState& privileges, AppPrivilege privilege)
{
    if (hasPrivilege(privileges, privilege))
        return std::nullopt;
    return privilegeDeniedText(privilege);
}

} // namespace

QList<ControlTile> controlTiles(const ControlTileContext& context)
{
    const bool idle = context.busyCommand.isEmpty();
    const bool online = context.status != SecurityStatusView::offline;
    const bool hub = context.type == MonitoredObjectType::hub;
    const std::optional<QString> armHint = privilegeHint(context.privileges, AppPrivilege::arm);
    const std::optional<QString> disarmHint =
        privilegeHint(context.privileges, AppPrivilege::disarm);

    const auto tile = [&](const QString& id, const QString& command, const QString& label,
                          bool enabled, std::optional<QString> hint) {
        return ControlTile{
            id, command, label, enabled, context.busyCommand == command, std::move(hint)};
    };
    QList<ControlTile> tiles{
        tile(QStringLiteral("command-alarm"), controlCommand::alarm, ControlTabTexts::alarmTile(),
             !hub && idle,
             hub ? std::optional<QString>(ControlTabTexts::alarmHubHint()) : std::nullopt),
        tile(QStringLiteral("command-arm"), controlCommand::arm, ControlTabTexts::armTile(),
             online && idle && !armHint, armHint),
        tile(QStringLiteral("command-disarm"), controlCommand::disarm,
             ControlTabTexts::disarmTile(), online && idle && !disarmHint, disarmHint),
        tile(QStringLiteral("command-stay"), controlCommand::stay, ControlTabTexts::stayTile(),
             online && idle && !armHint, armHint),
        tile(QStringLiteral("pause"), controlCommand::sleep,
             context.sleeping ? ControlTabTexts::wakeTile() : ControlTabTexts::sleepTile(), idle,
             std::nullopt),
    };
    // A read-only operator may look but not act: sleep silences an object's alarms, so it is
    // closed to them like every other command.
    if (context.readonlyOperator) {
        for (ControlTile& each : tiles) {
            each.enabled = false;
            each.hint = DeviceCommandTexts::readOnly();
        }
    }
    return tiles;
}

bool showsLockCard(MonitoredObjectType type, const AuthState& state)
{
    return type != MonitoredObjectType::hub && hasOwnerRole(state);
}

double controlTabScale(double width, std::optional<double> height, bool lockCardShown)
{
    double scale = width / kDesignWidth;
    if (height)
        scale = std::min(scale,
                         *height / (kDesignHeight + (lockCardShown ? kLockCardDesignHeight : 0.0)));
    return std::clamp(scale, kMinScale, kMaxScale);
}

bool statusPanelFillsHeight(std::optional<double> height, double scale, bool lockCardShown)
{
    if (!height)
        return false;
    const double need =
        kFillNeed * scale + (lockCardShown ? kLockCardHeight + kLockCardGap * scale : 0.0);
    return *height >= need;
}

int controlTabTextSize(double designSize, double scale)
{
    return std::max(kControlTabMinTextSize, int(std::lround(designSize * scale)));
}

} // namespace zt
