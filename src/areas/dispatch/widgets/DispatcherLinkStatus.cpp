/*
 * Builds a card of two lines, a title with an icon above a status with a dot, and fills both in
 * setLink. The constructor leaves the texts empty, so setLink has to run before the card says
 * anything. Its dispatcher flag picks between the live link status and a fixed note.
 */
#include "areas/dispatch/widgets/DispatcherLinkStatus.h"

#include "areas/dispatch/DispatcherLinkLook.h"
#include "areas/dispatch/texts/DispatcherMapTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {
constexpr int kLinkDot = 8;
} // namespace

DispatcherLinkStatus::DispatcherLinkStatus(QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("dispatcherLinkStatus"));
    setFill(colourAt(palette::panelSurface, 0.96));
    setBorder(colourAt(palette::border), 1);
    setRadius(12);
    // The card and its dot are Surfaces used only for their look, so pressing is turned off on
    // both.
    setPressable(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 14, 10);
    column->setSpacing(6);

    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    m_icon = makeIcon(QStringLiteral("map"), 16, colourAt(accentColour()), this);
    head->addWidget(m_icon);
    m_title = makeLabel({}, 13, 700, Qt::white, this);
    head->addWidget(m_title);
    head->addStretch(1);
    column->addLayout(head);

    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    m_dot = new Surface(this);
    m_dot->setFixedSize(kLinkDot, kLinkDot);
    // A radius of half the side, 4 for a side of 8, makes the square a circle.
    m_dot->setRadius(kLinkDot / 2.0);
    m_dot->setPressable(false);
    line->addWidget(m_dot, 0, Qt::AlignVCenter);
    m_status = makeLabel({}, 11, 400, colourAt(palette::secondaryText), this);
    line->addWidget(m_status);
    line->addStretch(1);
    column->addLayout(line);
}

void DispatcherLinkStatus::setLink(const QString& title, bool dispatcher, WsStatus status,
                                   int onlineCount)
{
    // The accent is read again at each call, so a change of accent shows from the next setLink on.
    m_icon->setColor(colourAt(accentColour()));
    m_title->setText(title);
    m_dot->setVisible(dispatcher);
    // Without a dispatcher the status and the count are not used, and the hidden dot keeps its
    // last colour.
    if (!dispatcher) {
        m_status->setText(DispatcherMapTexts::selfTrackingNote());
        return;
    }
    m_dot->setFill(colourAt(linkStatusColour(status)));
    // The joining text brings its own separator and spaces: in English a count of 3 ends the line
    // with " · crews online: 3".
    m_status->setText(linkStatusText(status) + DispatcherMapTexts::crewsOnline() +
                      QString::number(onlineCount));
}

} // namespace zt
