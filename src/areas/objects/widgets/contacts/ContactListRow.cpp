/*
 * Builds one pressable row of a contact list: a painted badge with the contact's initials, then a
 * name label, a phone label and an icon laid out in one line. The contact's texts are read once,
 * in the constructors, so a changed contact needs a new row. What can change afterwards is the
 * highlight, which is kept as a flag and shown by fading the row's fill.
 */
#include "areas/objects/widgets/contacts/ContactListRow.h"

#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/FillTransition.h"
#include "kit/components/LineClampedText.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace zt {

namespace contact_list_row {

QColor highlightFill(bool highlighted)
{
    return highlighted ? colourAt(palette::listItemSurface) : QColor(Qt::transparent);
}

// A text from the service on one line: plain, cut to what a line can show, then to the width.
LineClampedText* oneLine(const QString& text, int pixelSize, int weight, const QColor& colour,
                         QWidget* parent)
{
    // The text is cut before the label gets it, so a very long one from the service is never
    // measured or drawn whole.
    auto* label = new LineClampedText(cutToRoom(text, text_room::line), 1, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    // An ignored width hint keeps a long text from widening the row; the layout's stretch factors
    // decide the width instead.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

} // namespace contact_list_row

using namespace contact_list_row;

ContactAvatar::ContactAvatar(const ObjectContact& contact, QWidget* parent)
    : QWidget(parent), m_initials(contact.initials())
{
    setFixedSize(kSize, kSize);
}

void ContactAvatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourAt(palette::buttonSurface));
    painter.drawEllipse(rect());
    // The font size is in pixels, as is the fixed badge size, so the initials keep their
    // proportion to the circle.
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colourAt(palette::secondaryText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_initials);
}

ContactListRow::ContactListRow(const ObjectContact& contact, bool highlighted,
                               std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_contactId(contact.id), m_highlighted(highlighted)
{
    setObjectName(QStringLiteral("contactListRow"));
    setRadius(8);
    // The first fill is set directly; the fade is used only by later changes in setHighlighted().
    setFill(highlightFill(highlighted));
    m_fade = new FillTransition(this, kFadeMs);
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(colourAt(accentColour()));
    setOnPress(std::move(onTap));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 10, 12, 10);
    line->setSpacing(12);
    line->addWidget(new ContactAvatar(contact, this));
    const QString name = contact.fullName();
    // Name and phone share what the badge, icon, margins and gaps leave, at 3 to 2: with 300
    // pixels left the name gets 180 and the phone 120.
    m_name = oneLine(name.isEmpty() ? QStringLiteral("—") : name, 14, QFont::Medium,
                     colourAt(palette::white), this);
    m_name->setObjectName(QStringLiteral("contactRowName"));
    line->addWidget(m_name, 3);
    // The dash stands for an empty list, which also keeps first() from being called on one.
    m_phone = oneLine(contact.phones.isEmpty() ? QStringLiteral("—") : contact.phones.first(), 13,
                      QFont::Normal, colourAt(palette::secondaryText), this);
    m_phone->setObjectName(QStringLiteral("contactRowPhone"));
    line->addWidget(m_phone, 2);
    line->addWidget(
        makeIcon(QStringLiteral("hamburgerMenu"), 18, colourAt(palette::secondaryText), this));
}

QString ContactListRow::nameText() const
{
    return m_name->fullText();
}

QString ContactListRow::phoneText() const
{
    return m_phone->fullText();
}

void ContactListRow::setHighlighted(bool highlighted)
{
    // The panel calls this on every row at each selection, so a row whose state stays the same
    // must not start a fade.
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    m_fade->moveTo(highlightFill(highlighted));
}

} // namespace zt
