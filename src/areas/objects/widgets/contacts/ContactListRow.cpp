#include "areas/objects/widgets/contacts/ContactListRow.h"

#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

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
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colourAt(palette::secondaryText));
    painter.drawText(rect(), Qt::AlignCenter, m_initials);
}

ContactListRow::ContactListRow(const ObjectContact& contact, bool highlighted,
                               std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_highlighted(highlighted)
{
    setObjectName(QStringLiteral("contactListRow"));
    setRadius(8);
    setFill(highlighted ? colourAt(palette::listItemSurface) : Qt::transparent);
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(colourAt(palette::accentBlue));
    setOnPress(std::move(onTap));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(10);
    line->addWidget(new ContactAvatar(contact, this));
    m_name = makeLabel(QString(), 14, QFont::Medium, colourAt(palette::white), this);
    const QString name = contact.fullName();
    setOutsideText(*m_name, name.isEmpty() ? QStringLiteral("—") : name, text_room::line);
    m_name->setMinimumWidth(40);
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(m_name, 3);
    m_phone = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), this);
    setOutsideText(*m_phone,
                   contact.phones.isEmpty() ? QStringLiteral("—") : contact.phones.first(),
                   text_room::line);
    m_phone->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(m_phone, 2);
    line->addWidget(
        makeIcon(QStringLiteral("hamburgerMenu"), 18, colourAt(palette::secondaryText), this));
}

QString ContactListRow::nameText() const
{
    return m_name->text();
}

QString ContactListRow::phoneText() const
{
    return m_phone->text();
}

} // namespace zt
