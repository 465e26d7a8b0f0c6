/*
 * Draws one selectable offset and reports a press on it. The row never changes its own look on a
 * press: it hands its offset to the callback, and the owner answers with setState(), which sets
 * weight, marks and pressability together.
 */
#include "areas/devices/widgets/settings/TimeZoneRow.h"

#include "areas/devices/settings/TimeZoneTable.h"
#include "areas/devices/texts/TimeZoneTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TimeZoneRow::TimeZoneRow(int offset, std::function<void(int)> onPick, QWidget* parent)
    : Surface(parent), m_offset(offset)
{
    setObjectName(QStringLiteral("timeZoneRow"));
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(colourAt(accentColour()));
    setRadius(8);
    // The callback is called without a check, so it must not be empty.
    setOnPress([this, onPick = std::move(onPick)] { onPick(m_offset); });
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_name = makeLabel(timeZoneName(offset), 16, QFont::Normal, colourAt(palette::white), this);
    texts->addWidget(m_name);
    m_label = makeLabel(utcOffsetLabel(offset), 13, QFont::Normal, colourAt(palette::secondaryText),
                        this);
    texts->addWidget(m_label);
    line->addLayout(texts, 1);
    m_currentMark = makeLabel(TimeZoneTexts::current(), 13, QFont::Normal,
                              colourAt(palette::secondaryText), this);
    m_currentMark->setObjectName(QStringLiteral("timeZoneCurrent"));
    // Both marks start hidden, in step with m_selected and m_current, until the first setState().
    m_currentMark->hide();
    line->addWidget(m_currentMark);
    m_check =
        new AppIcon(AppIconData{QStringLiteral("checkCircle")}, 22, colourAt(accentColour()), this);
    m_check->hide();
    line->addWidget(m_check);
}

void TimeZoneRow::setState(bool selected, bool current, bool tappable)
{
    m_selected = selected;
    m_current = current;
    // A copy of the label's own font, so only the weight changes and the size stays.
    QFont font = m_name->font();
    font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    m_name->setFont(font);
    m_currentMark->setVisible(current);
    // The accent is read again here, so a changed one reaches the check with the next state.
    m_check->setColor(colourAt(accentColour()));
    m_check->setVisible(selected);
    setPressable(tappable);
    // Focus follows pressability, so Tab passes over the rows while a save runs.
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleName(timeZoneName(m_offset) + QLatin1Char(' ') + utcOffsetLabel(m_offset));
}

void TimeZoneRow::retranslate()
{
    // Setting the texts leaves visibility alone: a hidden "current" mark stays hidden.
    m_name->setText(timeZoneName(m_offset));
    m_currentMark->setText(TimeZoneTexts::current());
}

QString TimeZoneRow::nameText() const
{
    return m_name->text();
}

} // namespace zt
