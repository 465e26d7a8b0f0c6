#include "areas/monitoring/widgets/SleepObjectRow.h"

#include "areas/objects/ObjectSleep.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SleepCountdownText.h"

#include <QtCore/QStringList>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr int kRowStatusWidth = 56;
constexpr int kRowRemainingWidth = 92;
constexpr int kRowReasonWidth = 120;
// Two lines of the name's column, and of the reason's.
constexpr qsizetype kRowNameRoom = 120;
constexpr qsizetype kRowReasonRoom = 40;

} // namespace

QString sleepingObjectLabel(const MonitoredObject& object)
{
    QStringList parts;
    for (const QString& part : {object.number, object.name}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(" / "));
}

bool showsTheSame(const std::optional<MonitoredObject>& a, const std::optional<MonitoredObject>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->id == b->id && a->number == b->number && a->name == b->name &&
           a->address == b->address && a->online == b->online && a->raw == b->raw;
}

SleepObjectRow::SleepObjectRow(const MonitoredObject& object, bool selected, TimeSource& time,
                               std::function<void()> onSelect, QWidget* parent)
    : Surface(parent), m_object(object), m_selected(selected)
{
    setFixedHeight(kHeight);
    setRadius(8);
    setFill(selected ? colourAt(palette::white, 0.10) : QColor(Qt::transparent));
    setHoverOverlay(colourAt(palette::white, 0.05));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(onSelect));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);
    auto* status = new QWidget(this);
    status->setFixedWidth(kRowStatusWidth);
    auto* statusCell = new QHBoxLayout(status);
    statusCell->setContentsMargins(0, 0, 0, 0);
    statusCell->addWidget(
        makeIcon(QStringLiteral("clockCircle"), 22, colourAt(palette::warningAmber), status), 0,
        Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(status);

    m_countdown = new SleepCountdownText(time, this);
    m_countdown->setFontSize(17);
    m_countdown->setUntil(objectSleepUntil(object).value_or(QString()));
    m_countdown->setFixedWidth(kRowRemainingWidth);
    row->addWidget(m_countdown, 0, Qt::AlignVCenter);

    m_name = makeLabel(QString(), 15, QFont::Medium, colourAt(palette::white), this);
    m_name->setWordWrap(true);
    m_name->setMaximumHeight(m_name->fontMetrics().lineSpacing() * 2);
    setOutsideText(*m_name, sleepingObjectLabel(object), kRowNameRoom);
    row->addWidget(m_name, 1);

    m_reason = makeLabel(QString(), 14, QFont::Normal, colourAt(palette::secondaryText), this);
    m_reason->setWordWrap(true);
    m_reason->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_reason->setFixedWidth(kRowReasonWidth);
    m_reason->setMaximumHeight(m_reason->fontMetrics().lineSpacing() * 2);
    const QString reason = objectSleepReason(object).value_or(QString());
    setOutsideText(*m_reason, reason.isEmpty() ? QStringLiteral("—") : reason, kRowReasonRoom);
    row->addWidget(m_reason);
}

QString SleepObjectRow::nameText() const
{
    return m_name->text();
}

QString SleepObjectRow::reasonText() const
{
    return m_reason->text();
}

} // namespace zt
