/*
 * Lays out one row of icon, wrapping title, status pill and two icon buttons, then recolours the
 * icon and pill as the link changes. The constructor builds the row once and moves the callbacks
 * into the buttons. Until the first setLink the pill has no text, so the side panel calls it with
 * each state it shows.
 */
#include "areas/dispatch/widgets/DispatcherPanelHeader.h"

#include "areas/dispatch/DispatcherLinkLook.h"
#include "areas/dispatch/texts/DispatcherPanelTexts.h"
#include "areas/dispatch/widgets/DispatcherPill.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DispatcherPanelHeader::DispatcherPanelHeader(std::function<void()> refresh,
                                             std::function<void()> showAll, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 8, 10);
    row->setSpacing(6);
    m_icon = makeIcon(QStringLiteral("usersGroupTwoRounded"), 18, colourAt(accentColour()), this);
    row->addWidget(m_icon);
    QLabel* title = makeLabel(DispatcherPanelTexts::title(), 11, 700,
                              colourAt(palette::secondaryText), this, 1);
    // The title takes what the badge and the buttons leave, on two lines where one is too
    // short (the English title is longer than the panel's room).
    title->setWordWrap(true);
    title->setMinimumWidth(0);
    // Ignored makes the layout disregard the label's width hint, so the stretch of 1 decides. In
    // the 340 px side panel, its 1 px margins leave 338, this row's 14 and 8 leave 316, and four 6
    // px gaps leave 292 for the five items.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(title, 1);
    m_badge = new DispatcherPill(this);
    row->addWidget(m_badge, 0, Qt::AlignVCenter);
    m_refresh = new TooltipIconButton(AppIconData{QStringLiteral("refresh")},
                                      CommonTexts::refresh(), std::move(refresh), this);
    m_refresh->setKeyboardFocusRing(colourAt(palette::white));
    row->addWidget(m_refresh);
    m_showAll = new TooltipIconButton(AppIconData{QStringLiteral("maximizeSquare")},
                                      DispatcherPanelTexts::showAll(), std::move(showAll), this);
    m_showAll->setKeyboardFocusRing(colourAt(palette::white));
    row->addWidget(m_showAll);
}

// The icon takes the accent and the pill the status's own colour, so the two can differ.
void DispatcherPanelHeader::setLink(WsStatus status, quint32 accent)
{
    m_icon->setColor(colourAt(accent));
    m_badge->setLook({.text = linkBadgeText(status),
                      .colour = colourAt(linkStatusColour(status)),
                      .fillOpacity = 0.10,
                      .borderOpacity = 0.30});
}

} // namespace zt
