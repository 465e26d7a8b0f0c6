#pragma once

#include "api/access/Privileges.h"
#include "api/access/Roles.h"
#include "areas/objects/MonitoredObjectType.h"
#include "base/ValueType.h"
#include "kit/SecurityStatusView.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct AuthState;

// The commands of the control tab's tiles, and the key a running one keeps.
namespace controlCommand {
inline const QString alarm = QStringLiteral("alarm");
inline const QString arm = QStringLiteral("arm");
inline const QString disarm = QStringLiteral("disarm");
inline const QString stay = QStringLiteral("stay");
inline const QString sleep = QStringLiteral("sleep");
} // namespace controlCommand

// One tile as the tab shows it now.
struct ControlTile
{
    // Also the tile's icon.
    QString id;
    QString command;
    QString label;
    bool enabled = false;
    bool busy = false;
    std::optional<QString> hint;

    ZT_VALUE(ControlTile, id, command, label, enabled, busy, hint);
};

// What decides the tiles besides the object.
struct ControlTileContext
{
    MonitoredObjectType type = MonitoredObjectType::hub;
    SecurityStatusView status = SecurityStatusView::unknown;
    bool sleeping = false;
    PrivilegesState privileges = {};
    bool readonlyOperator = false;
    // Empty while no command runs.
    QString busyCommand = {};
};

// Alarm, arm, disarm, night mode and sleep, in that order. A read-only operator gets every
// tile disabled, with the read-only text as its hint.
QList<ControlTile> controlTiles(const ControlTileContext& context);

// The device lock card belongs under the tiles for an owner, and never for a hub.
bool showsLockCard(MonitoredObjectType type, const AuthState& state);

// The tab's sizes are designed for 848 × 604 (896 more with the lock card); a smaller space
// scales them down, never below 0.55 nor above 1. No height bound: the width alone decides.
double controlTabScale(double width, std::optional<double> height, bool lockCardShown);
// Whether the status panel takes the height the tiles and the lock card leave; otherwise the
// tab scrolls and the panel keeps its natural height.
bool statusPanelFillsHeight(std::optional<double> height, double scale, bool lockCardShown);

// Below this pixel size a line of the tab is no longer readable, however far the tab scales.
inline constexpr int kControlTabMinTextSize = 11;
// A text's designed pixel size at the tab's scale, never below kControlTabMinTextSize.
int controlTabTextSize(double designSize, double scale);

} // namespace zt
