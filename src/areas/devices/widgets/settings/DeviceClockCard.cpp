/*
 * Lays out a caption, a time, a date and a zone line, and fills the last three from a moment and
 * an offset. The card has no timer and stores no time: each call of show replaces the texts, and
 * the text getters read them back from the labels. Before the first call those three are empty.
 */
#include "areas/devices/widgets/settings/DeviceClockCard.h"

#include "areas/devices/settings/TimeZoneTable.h"
#include "areas/devices/texts/TimeZoneTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DeviceClockCard::DeviceClockCard(QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("deviceClockCard"));
    setFill(colourAt(palette::cardSurface));
    setBorder(colourAt(palette::border));
    setRadius(14);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(4);
    column->addWidget(makeLabel(TimeZoneTexts::deviceTime(), 13, QFont::Normal,
                                colourAt(palette::secondaryText), this));
    m_time = makeLabel({}, 34, QFont::DemiBold, colourAt(palette::white), this);
    m_time->setObjectName(QStringLiteral("deviceClockTime"));
    column->addWidget(m_time);
    m_date = makeLabel({}, 15, QFont::Normal, colourAt(palette::white), this);
    m_date->setObjectName(QStringLiteral("deviceClockDate"));
    column->addWidget(m_date);
    m_zone = makeLabel({}, 14, QFont::Medium, colourAt(accentColour()), this);
    m_zone->setObjectName(QStringLiteral("deviceClockZone"));
    column->addWidget(m_zone);
}

// This name hides QWidget::show, so code holding a DeviceClockCard makes it visible with
// setVisible(true) or a qualified call.
void DeviceClockCard::show(const QDateTime& now, int offset)
{
    // The same offset goes into the face and into the zone line, so the time shown and its label
    // belong together.
    const DeviceClockFace face = deviceClockFace(now, offset);
    m_time->setText(face.time);
    m_date->setText(face.date);
    m_zone->setText(timeZoneName(offset) + QStringLiteral(" · ") + utcOffsetLabel(offset));
    // The accent is asked for again on each call, so the line follows a changed accent at the next
    // update.
    QPalette colours = m_zone->palette();
    colours.setColor(QPalette::WindowText, colourAt(accentColour()));
    m_zone->setPalette(colours);
}

QString DeviceClockCard::timeText() const
{
    return m_time->text();
}

QString DeviceClockCard::dateText() const
{
    return m_date->text();
}

QString DeviceClockCard::zoneText() const
{
    return m_zone->text();
}

} // namespace zt
