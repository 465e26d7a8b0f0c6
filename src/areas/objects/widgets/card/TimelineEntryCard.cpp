/*
 * Lays out one history entry as an icon beside a column of title, optional message and meta line,
 * all decided once in the constructor. The texts go through entryText, which wraps them and caps
 * their length. The accessors read back from the labels, so they give what the card shows rather
 * than the raw fields of the entry.
 */
#include "areas/objects/widgets/card/TimelineEntryCard.h"

#include "areas/objects/card/TimelineFilter.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// Long enough for any title or message the service writes; beyond it the tooltip has the rest.
constexpr qsizetype kTextRoom = 400;

// The label starts empty and gets its text only through setOutsideText, so no caller can put a
// service text on the card without the kTextRoom limit.
QLabel* entryText(const QString& text, int pixelSize, int weight, quint32 colour, QWidget* parent)
{
    QLabel* label = makeLabel(QString(), pixelSize, weight, colourAt(colour), parent);
    label->setWordWrap(true);
    setOutsideText(*label, text, kTextRoom);
    return label;
}

} // namespace

TimelineEntryCard::TimelineEntryCard(const HubIncidentHistoryItem& entry, QWidget* parent)
    : Surface(parent), m_entry(entry)
{
    // Safe to ask here because m_entry is filled in the initialiser list, before the body runs.
    const bool alarm = isAlarm();
    setRadius(10);
    setFill(alarm ? colourAt(palette::accentRed, 0.06) : colourAt(palette::pageBackground));
    setBorder(alarm ? colourAt(palette::accentRed, 0.3) : colourAt(palette::border), 1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    m_icon =
        alarm ? makeIcon(QStringLiteral("dangerTriangle"), 20, colourAt(palette::accentRed), this)
              : makeIcon(QStringLiteral("settings"), 20, colourAt(palette::accentBlue), this);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The dash stands in for an empty title, so m_title exists for every entry and titleText()
    // returns the dash, not an empty string.
    m_title = entryText(entry.title.isEmpty() ? QStringLiteral("—") : entry.title, 13, QFont::Bold,
                        palette::white, this);
    column->addWidget(m_title);
    // The gap of 4 belongs to the message: without one neither is added, and m_message stays null.
    if (!entry.message.isEmpty()) {
        column->addSpacing(4);
        m_message = entryText(entry.message, 12, QFont::Normal, palette::secondaryText, this);
        column->addWidget(m_message);
    }
    column->addSpacing(6);
    m_meta = entryText(timelineMetaLine(entry), 10, QFont::Normal, palette::mutedText, this);
    column->addWidget(m_meta);
    row->addLayout(column, 1);
    setPressable(false);
}

QString TimelineEntryCard::titleText() const
{
    return m_title->text();
}

QString TimelineEntryCard::messageText() const
{
    return m_message ? m_message->text() : QString();
}

QString TimelineEntryCard::metaText() const
{
    return m_meta->text();
}

bool TimelineEntryCard::isAlarm() const
{
    // Any type other than kTimelineAlarms gets the neutral look.
    return m_entry.type == kTimelineAlarms;
}

} // namespace zt
