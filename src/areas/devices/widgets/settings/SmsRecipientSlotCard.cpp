/*
 * Draws one SMS slot as a card: a framed icon, a column of text and an arrow. The constructor
 * picks between two forms, a grey one with a single line for an empty slot and one with name,
 * phone and events for a filled slot. It keeps the text labels in m_lines, and lines() reads them
 * back. The texts are taken from the recipient once, during construction.
 */
#include "areas/devices/widgets/settings/SmsRecipientSlotCard.h"

#include "areas/devices/texts/DeviceSmsTexts.h"
#include "areas/devices/widgets/settings/SmsRecipientPieces.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace slot_card {

// Room for a name or a phone of the device before it is cut; a stored phone is shown as stored.
constexpr qsizetype kSlotTextRoom = 80;

} // namespace slot_card

// An absent recipient means an empty slot, and recipient is dereferenced only in the branch where
// m_filled is true. The slot counts from zero and is shown as slot + 1, so slot 0 reads as 1.
SmsRecipientSlotCard::SmsRecipientSlotCard(int slot, const std::optional<SmsRecipient>& recipient,
                                           std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_slot(slot), m_filled(recipient.has_value())
{
    setObjectName(QStringLiteral("smsRecipientSlotCard"));
    setFill(colourAt(palette::cardSurface));
    setRadius(14);
    const QColor grey = colourAt(palette::secondaryText);
    const QColor accent = colourAt(accentColour());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    auto* avatar = new Surface(this);
    avatar->setFixedSize(48, 48);
    avatar->setRadius(12);
    avatar->setBorder(m_filled ? accent : grey, 1);
    auto* inAvatar = new QHBoxLayout(avatar);
    inAvatar->setContentsMargins(0, 0, 0, 0);
    inAvatar->addWidget(
        makeIcon(m_filled ? QStringLiteral("chatRound") : QStringLiteral("addCircle"), 24,
                 m_filled ? accent : grey, avatar),
        0, Qt::AlignCenter);
    row->addWidget(avatar, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    if (!m_filled) {
        QLabel* text =
            makeLabel(DeviceSmsTexts::emptySlot().arg(slot + 1), 15, QFont::Normal, grey, this);
        column->addWidget(text);
        m_lines.append(text);
        setAccessibleName(text->text());
    } else {
        const QString name = recipient->name.value_or(QString());
        // A missing name and one made only of blanks both give the unnamed text. trimmed() serves
        // the test alone; any other name goes on with its blanks.
        const QString shownName = name.trimmed().isEmpty() ? DeviceSmsTexts::unnamed() : name;
        auto* nameRow = new QHBoxLayout;
        nameRow->setSpacing(8);
        // Made empty, so that the device's text enters the label only through setOutsideText()
        // with its limit; the phone below is handled the same way.
        QLabel* nameLine =
            makeLabel(QString(), 15, QFont::DemiBold, colourAt(palette::white), this);
        setOutsideText(*nameLine, shownName, slot_card::kSlotTextRoom);
        nameLine->setWordWrap(true);
        nameRow->addWidget(nameLine, 1);
        m_lines.append(nameLine);
        // The tag is what marks a disabled recipient, since the icon and the frame depend only on
        // m_filled. It is not put in m_lines; m_offTag records it instead.
        if (!recipient->enabled) {
            m_offTag = true;
            nameRow->addWidget(tagLabel(DeviceSmsTexts::offTag(), this), 0, Qt::AlignTop);
        }
        column->addLayout(nameRow);
        QLabel* phone = makeLabel(QString(), 13, QFont::Normal, grey, this);
        setOutsideText(*phone, recipient->phone, slot_card::kSlotTextRoom);
        column->addWidget(phone);
        m_lines.append(phone);
        QLabel* events =
            makeLabel(smsEventsSummary(recipient->events), 12, QFont::Normal, grey, this);
        events->setWordWrap(true);
        column->addWidget(events);
        m_lines.append(events);
        setAccessibleName(shownName);
    }
    row->addLayout(column, 1);
    row->addWidget(makeIcon(QStringLiteral("altArrowRight"), 20, grey, this), 0, Qt::AlignVCenter);
    // An empty handler leaves the card without press, hover overlay or focus ring, so it does not
    // look as if it could be tapped.
    if (onTap) {
        setOnPress(std::move(onTap));
        setHoverOverlay(withOpacity(colourAt(palette::white), 0.04));
        setKeyboardFocusRing(accent);
    }
}

// A filled slot gives three texts in the order name, phone, events; an empty slot gives one. Name
// and phone come back as the labels hold them, after setOutsideText(), so a long one need not
// equal the stored text.
QStringList SmsRecipientSlotCard::lines() const
{
    QStringList texts;
    for (const QLabel* line : m_lines)
        texts.append(line->text());
    return texts;
}

} // namespace zt
