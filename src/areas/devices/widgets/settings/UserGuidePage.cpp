/*
 * Lists the guide's topics as cards that fold open. The page makes one card for each entry of
 * userGuideSections(), and each card builds all its hints at once and then only shows or hides
 * them. No state is shared between the cards, so opening one leaves the others as they are.
 */
#include "areas/devices/widgets/settings/UserGuidePage.h"

#include "areas/devices/settings/UserGuide.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

UserGuidePage::UserGuidePage(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("userGuidePage"));
    // The body follows the viewport's width, which lets the wrapped hints break at the page's edge
    // instead of running past it.
    setWidgetResizable(true);
    useCardScrollBar(*this);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 12, 20, 28);
    column->setSpacing(10);
    for (const UserGuideSection& section : userGuideSections()) {
        auto* card = new UserGuideSectionCard(section.icon, section.title, section.items, body);
        m_sections.append(card);
        column->addWidget(card);
    }
    // Takes up the spare height, so closed cards stay together at the top instead of spreading
    // out.
    column->addStretch(1);
    setWidget(body);
    // The cards lie on the pane's own ground; the scroll area would paint the page's.
    body->setAutoFillBackground(false);
}

UserGuideSectionCard::UserGuideSectionCard(const QString& icon, const QString& title,
                                           const QStringList& items, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_title(title), m_items(items)
{
    setObjectName(QStringLiteral("userGuideSection"));
    auto* frame = new Surface(this);
    frame->setFill(colourAt(palette::cardSurface));
    frame->setBorder(colourAt(palette::border));
    frame->setRadius(14);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new Surface(frame);
    // The same radius as the frame's, so the hover overlay keeps within the card's rounded
    // corners.
    header->setRadius(14);
    header->setHoverOverlay(colourAt(palette::white, 0.04));
    header->setKeyboardFocusRing(colourAt(accentColour()));
    header->setOnPress([this] { toggle(); });
    header->setAccessibleName(title);
    m_header = header;
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(14, 12, 14, 12);
    line->setSpacing(12);
    auto* iconBox = new Surface(header);
    iconBox->setFixedSize(40, 40);
    iconBox->setRadius(10);
    iconBox->setFill(withOpacity(colourAt(accentColour()), 0.15));
    auto* iconCentre = new QVBoxLayout(iconBox);
    iconCentre->setContentsMargins(0, 0, 0, 0);
    iconCentre->addWidget(new AppIcon(AppIconData{icon}, 22, colourAt(accentColour()), iconBox), 0,
                          Qt::AlignCenter);
    line->addWidget(iconBox);
    QLabel* heading = makeLabel(title, 15, QFont::DemiBold, colourAt(palette::white), header);
    heading->setWordWrap(true);
    line->addWidget(heading, 1);
    auto* arrow = new AppIcon(AppIconData{QStringLiteral("altArrowDown")}, 20,
                              colourAt(palette::secondaryText), header);
    // toggle() finds the arrow by this name; change it in both places.
    arrow->setObjectName(QStringLiteral("userGuideArrow"));
    line->addWidget(arrow);
    column->addWidget(header);

    m_list = new QWidget(frame);
    auto* rows = new QVBoxLayout(m_list);
    // The left margin puts the hints under the title: 14 for the header's margin, 40 for the icon
    // box and 12 for the spacing make 66.
    rows->setContentsMargins(66, 0, 16, 14);
    rows->setSpacing(10);
    for (int i = 0; i < items.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* badge = new Surface(m_list);
        badge->setFixedSize(20, 20);
        // Half of the side of 20, which makes the badge a circle.
        badge->setRadius(10);
        badge->setFill(withOpacity(colourAt(accentColour()), 0.15));
        auto* number = new QVBoxLayout(badge);
        number->setContentsMargins(0, 0, 0, 0);
        // The index starts at 0 and the shown number at 1, so items[0] gets the badge "1".
        number->addWidget(
            makeLabel(QString::number(i + 1), 11, QFont::Bold, colourAt(accentColour()), badge), 0,
            Qt::AlignCenter);
        // Keeps the badge beside the first line when a hint wraps over several.
        row->addWidget(badge, 0, Qt::AlignTop);
        QLabel* text =
            makeLabel(items[i], 13, QFont::Normal, colourAt(palette::secondaryText), m_list);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        rows->addLayout(row);
    }
    // Must agree with m_expanded, which starts as false; otherwise the first toggle() would show a
    // list that is already open.
    m_list->hide();
    column->addWidget(m_list);
}

void UserGuideSectionCard::toggle()
{
    m_expanded = !m_expanded;
    // A hidden widget takes no room in the layout, so the card shrinks back to its header.
    m_list->setVisible(m_expanded);
    // The search goes down through the frame and the header, since the arrow is not a direct child
    // of the card. The arrow points up while the card is open.
    if (auto* arrow = findChild<AppIcon*>(QStringLiteral("userGuideArrow")))
        arrow->setIcon(AppIconData{m_expanded ? QStringLiteral("altArrowUp")
                                              : QStringLiteral("altArrowDown")});
}

} // namespace zt
