/*
 * Turns one history record into a finished card. The JSON is read once into m_entry, and the
 * constructor lays out the title, badge, chips and times from that; nothing here changes them
 * afterwards. Optional parts are left out instead of being shown empty, so the badge and the
 * warning may be null. Of the getters, title() answers from the entry, while chips(), date() and
 * clock() read the widgets.
 */
#include "areas/devices/widgets/config/DeviceHistoryEntryCard.h"

#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/InfoChip.h"
#include "areas/devices/widgets/config/SeverityBadge.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/WrapLayout.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DeviceHistoryEntryCard::DeviceHistoryEntryCard(const QJsonObject& entry, QWidget* parent)
    : Surface(parent), m_entry(readHistoryEntry(entry))
{
    setObjectName(QStringLiteral("deviceHistoryEntryCard"));
    setFill(colourAt(palette::pageBackground));
    setBorder(colourAt(palette::border));
    setRadius(12);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);

    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(8);
    auto* head = new QHBoxLayout();
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(8);
    // Only the label gets the shortened form of the title; m_entry keeps the text as it was read.
    m_title = new LineClampedText(roomText(m_entry.title, text_room::panel), kTitleLines, this);
    QFont font = m_title->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    m_title->setFont(font);
    QPalette colours = m_title->palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::white));
    m_title->setPalette(colours);
    // Lets the layout squeeze the title below the width of its text, so that a long one wraps
    // instead of widening the card.
    m_title->setMinimumWidth(1);
    // The title takes the width it needs and no more, so that the badge follows it; short of
    // room it breaks into lines instead.
    m_title->setMaximumWidth(QFontMetrics(font).horizontalAdvance(m_title->fullText()) + 2);
    // The stretch lets the title grow up to the maximum width set above.
    head->addWidget(m_title, 1);
    if (!m_entry.severity.isEmpty()) {
        m_badge = new SeverityBadge(m_entry.severity, this);
        head->addWidget(m_badge, 0, Qt::AlignVCenter);
    }
    // Takes the width left over once the title has reached its maximum, so the badge stays next to
    // the title and is not pushed to the far edge.
    head->addStretch(0);
    texts->addLayout(head);

    auto* chipsHolder = new QWidget(this);
    auto* chips = new WrapLayout(6, 6, chipsHolder);
    chips->setContentsMargins(0, 0, 0, 0);
    const auto addChip = [&](const QString& text) {
        auto* chip = new InfoChip(text, chipsHolder);
        chips->addWidget(chip);
        m_chips.append(chip);
    };
    // The device chip appears only when the entry names a device; the other two are added even if
    // their values are empty. chips() therefore holds two or three texts, in the order device,
    // partition, zone.
    if (!m_entry.device.isEmpty())
        addChip(DeviceConfigTexts::deviceChip() + m_entry.device);
    addChip(DeviceConfigTexts::partitionChip() + m_entry.partition);
    addChip(DeviceConfigTexts::zoneChip() + m_entry.zone);
    texts->addWidget(chipsHolder);
    row->addLayout(texts, 1);

    auto* when = new QVBoxLayout();
    when->setContentsMargins(0, 0, 0, 0);
    when->setSpacing(2);
    // The date and clock labels are made whether or not there is a warning, so date() and clock()
    // have no null to deal with.
    m_date = makeLabel(m_entry.time.date, 12, QFont::Normal, colourAt(palette::white), this);
    m_date->setAlignment(Qt::AlignRight);
    when->addWidget(m_date, 0, Qt::AlignRight);
    m_clock =
        makeLabel(m_entry.time.clock, 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_clock->setAlignment(Qt::AlignRight);
    when->addWidget(m_clock, 0, Qt::AlignRight);
    if (!m_entry.time.warning.isEmpty()) {
        m_warning = makeLabel(m_entry.time.warning, 11, QFont::Normal,
                              colourAt(palette::warningAmber), this);
        m_warning->setObjectName(QStringLiteral("deviceClockWarning"));
        m_warning->setAlignment(Qt::AlignRight);
        m_warning->setWordWrap(true);
        // As wide as it may be, so that it breaks into as few lines as it can.
        m_warning->setFixedWidth(kWarningWidth);
        when->addWidget(m_warning, 0, Qt::AlignRight);
    }
    // Keeps the times at the top when the texts on the left are taller.
    when->addStretch(1);
    row->addLayout(when);
}

QString DeviceHistoryEntryCard::title() const
{
    // The full title, which can be longer than what the label shows.
    return m_entry.title;
}

QStringList DeviceHistoryEntryCard::chips() const
{
    QStringList texts;
    for (const InfoChip* chip : m_chips)
        texts.append(chip->text());
    return texts;
}

QString DeviceHistoryEntryCard::date() const
{
    return m_date->text();
}

QString DeviceHistoryEntryCard::clock() const
{
    return m_clock->text();
}

} // namespace zt
