/*
 * Builds one column of icon, title, text and an optional link on a content widget, and hands that
 * to the scroll area when it is complete. Everything is fixed in the constructor; a different
 * notice needs a new card.
 */
#include "kit/components/NoticeCard.h"

#include "base/Palette.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/components/TextLinkButton.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

NoticeCard::NoticeCard(const QString& iconName, const QString& title, const QString& text,
                       std::optional<Action> action, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("noticeCard"));
    setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's size: its width makes the two texts wrap, and its height
    // gives the stretches room to work with.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    useCardScrollBar(*this);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    // Shares the spare height equally with the stretch at the end, which holds the column in the
    // middle. On a low page both shrink to nothing and the area scrolls.
    column->addStretch(1);

    auto* circle = new Surface(content);
    circle->setFixedSize(kCircle, kCircle);
    // Half the side makes the square a circle: 148 gives a radius of 74.
    circle->setRadius(kCircle / 2.0);
    circle->setFill(colourAt(palette::settingsCard));
    auto* inCircle = new QHBoxLayout(circle);
    inCircle->setContentsMargins(0, 0, 0, 0);
    inCircle->addWidget(makeIcon(iconName, 64, colourAt(palette::white), circle), 0,
                        Qt::AlignCenter);
    column->addWidget(circle, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    m_title = makeLabel(title, 20, QFont::DemiBold, colourAt(palette::white), content);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_text = makeLabel(text, 15, QFont::Normal, colourAt(palette::secondaryText), content);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    // Without an action m_action stays null, so callers of action() must check it.
    if (action) {
        m_action = new TextLinkButton(action->text, std::move(action->onTap), content);
        column->addWidget(m_action, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    // Comes after the column is filled, since the area expects the widget's layout to be in place;
    // it also takes ownership of the content.
    setWidget(content);
    viewport()->setAutoFillBackground(false);
}

} // namespace zt
