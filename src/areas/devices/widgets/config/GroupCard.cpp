/*
 * Shows a group record on the tile that DeviceRecordCard provides. The constructor adds the badge
 * row to the base's text column once; setRecord then replaces the title, the arming line and the
 * icon, and can be called again whenever the record changes.
 */
#include "areas/devices/widgets/config/GroupCard.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/widgets/config/RecordCardText.h"
#include "areas/devices/widgets/config/ZoneIconAvatar.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace group_card {

constexpr int kBadge = 22;

// The badge comes with an empty layout already installed, because makeBadges reaches it through
// layout() to add the mark. A radius of half the side, 11 of 22, makes it a circle.
Surface* makeBadge(QWidget* parent)
{
    auto* badge = new Surface(parent);
    badge->setFixedSize(kBadge, kBadge);
    badge->setRadius(kBadge / 2.0);
    badge->setFill(colourAt(palette::buttonSurface));
    auto* centre = new QHBoxLayout(badge);
    centre->setContentsMargins(0, 0, 0, 0);
    return badge;
}

// The three marks every group shows, whatever its record says.
QHBoxLayout* makeBadges(QWidget* parent)
{
    const QColor ink = colourAt(palette::secondaryText);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    Surface* hours = makeBadge(parent);
    hours->layout()->addWidget(makeLabel(QStringLiteral("24"), 10, QFont::Bold, ink, hours));
    hours->layout()->setAlignment(Qt::AlignCenter);
    row->addWidget(hours);
    for (const char* icon : {"undoLeft", "clockCircle"}) {
        Surface* badge = makeBadge(parent);
        badge->layout()->addWidget(makeIcon(QLatin1StringView(icon), 13, ink, badge));
        badge->layout()->setAlignment(Qt::AlignCenter);
        row->addWidget(badge);
    }
    // Takes the spare width, so the badges stay together on the left.
    row->addStretch(1);
    return row;
}

} // namespace group_card

GroupCard::GroupCard(ProviderScope& scope, const QJsonObject& record, bool canEdit,
                     std::function<void()> onTap, std::function<void()> onEdit,
                     std::function<void()> onIcon, QWidget* parent)
    : DeviceRecordCard(scope, QStringLiteral("codeScan"), canEdit, std::move(onTap),
                       std::move(onEdit), std::move(onIcon), parent)
{
    setObjectName(QStringLiteral("groupCard"));
    setFixedHeight(kHeight);
    // Under the lines, before the closing stretch.
    QVBoxLayout* column = textColumn();
    // count() - 1 is the place just before the closing stretch, and it moves on with each insert.
    // With four items the spacing goes in at 3, the badges at 4, and the stretch ends up at 5.
    column->insertSpacing(column->count() - 1, 4);
    column->insertLayout(column->count() - 1, group_card::makeBadges(this));
    // Called from a constructor, this runs GroupCard's own setRecord even if a subclass overrides
    // it.
    setRecord(record);
}

void GroupCard::setRecord(const QJsonObject& record)
{
    showRecord(record, groupCardTitle(record), {{groupArmingText(record), accentColour()}});
    avatar()->setIconUrl(deviceKeyText(record, QLatin1StringView("iconUrl")));
}

} // namespace zt
