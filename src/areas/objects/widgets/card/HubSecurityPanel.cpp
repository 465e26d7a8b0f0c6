/*
 * Builds the card that shows a hub's security status and offers its two actions. The status name
 * is reduced once to two flags, armed and stayHome, and these pick the icon, the tone, and the
 * wording and state of both buttons. Presses go straight to the callbacks the constructor was
 * given. With the busy flag set, the callbacks are dropped and the buttons dimmed, so a change of
 * that flag needs a new panel.
 */
#include "areas/objects/widgets/card/HubSecurityPanel.h"

#include "areas/objects/HubArming.h"
#include "areas/objects/texts/HubControlTexts.h"
#include "areas/objects/widgets/card/SectionPanel.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/WrapLayout.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

namespace zt {

namespace hub_security_panel {

// A status code is a word; one of thousands of characters is shown cut, whole in the tooltip.
constexpr qsizetype kStatusRoom = 120;
constexpr int kButtonGap = 10;

} // namespace hub_security_panel

using namespace hub_security_panel;

HubSecurityPanel::HubSecurityPanel(const MonitoredObject& hub, bool busy,
                                   std::function<void()> onArming, std::function<void()> onStayHome,
                                   QWidget* parent)
    : QWidget(parent), m_busy(busy)
{
    setObjectName(QStringLiteral("hubSecurityPanel"));
    // The flags are worked out separately and each steers its own button. With armed false and
    // stayHome true, the first button offers arm, the second offers cancelStayHome, and the status
    // shows a blue home icon.
    const bool armed = isHubArmed(hub.statusName);
    const bool stayHome = isHubStayHome(hub.statusName);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_title = makeLabel(HubControlTexts::securityTitle(), 15, QFont::DemiBold,
                        colourAt(palette::white), content);
    m_title->setWordWrap(true);
    column->addWidget(m_title);

    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(8);
    // Either kind of arming counts as protected and gives blue; with both flags false the icon is
    // red.
    const QColor tone = colourAt(armed || stayHome ? palette::accentBlue : palette::accentRed);
    m_icon =
        makeIcon(stayHome ? QStringLiteral("home") : QStringLiteral("shield"), 20, tone, content);
    m_icon->setObjectName(QStringLiteral("hubStatusIcon"));
    statusRow->addWidget(m_icon, 0, Qt::AlignVCenter);
    // Created empty because setOutsideText fills it next, with the length limit applied.
    m_status = makeLabel(QString(), 14, QFont::Bold, colourAt(palette::white), content);
    m_status->setObjectName(QStringLiteral("hubStatusLabel"));
    m_status->setWordWrap(true);
    setOutsideText(*m_status, hubStatusLabel(hub.statusName), kStatusRoom);
    statusRow->addWidget(m_status, 1, Qt::AlignVCenter);
    column->addLayout(statusRow);

    auto* buttons = new QWidget(content);
    auto* wrap = new WrapLayout(kButtonGap, kButtonGap, buttons);
    wrap->setContentsMargins(0, 0, 0, 0);
    // While any action of the card runs, neither button starts another.
    const auto unlessBusy = [busy](std::function<void()> action) {
        // An empty function stands for "no action". The callbacks are moved in, so onArming and
        // onStayHome must not be used below this point.
        return busy ? std::function<void()>() : std::move(action);
    };
    // The label names what a press will do, not the present state: an armed hub gets "disarm" with
    // the open lock, any other gets "arm" with the shield.
    m_arming =
        new SecurityActionButton(armed ? HubControlTexts::disarm() : HubControlTexts::arm(), armed,
                                 unlessBusy(std::move(onArming)), buttons,
                                 armed ? QStringLiteral("lockUnlocked") : QStringLiteral("shield"));
    m_arming->setObjectName(QStringLiteral("hubArmingButton"));
    wrap->addWidget(m_arming);
    m_stayHome = new SecurityActionButton(
        stayHome ? HubControlTexts::cancelStayHome() : HubControlTexts::armStayHome(), stayHome,
        unlessBusy(std::move(onStayHome)), buttons, QStringLiteral("home"));
    m_stayHome->setObjectName(QStringLiteral("hubStayHomeButton"));
    wrap->addWidget(m_stayHome);
    // Disabled, the buttons keep their colours; dimmed, they show that the card is at work.
    if (busy) {
        // The casts give the list one element type; without them the braces mix pointer types and
        // the loop does not compile.
        for (QWidget* button :
             {static_cast<QWidget*>(m_arming), static_cast<QWidget*>(m_stayHome)}) {
            // Each button needs its own effect: Qt lets an effect sit on one widget at a time, so
            // sharing one would take it off the first button. The button owns the effect once it
            // is set.
            auto* dim = new QGraphicsOpacityEffect(button);
            dim->setOpacity(0.45);
            button->setGraphicsEffect(dim);
        }
    }
    column->addWidget(buttons);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new SectionPanel(content, this));
}

QString HubSecurityPanel::titleText() const
{
    return m_title->text();
}

QString HubSecurityPanel::statusText() const
{
    return m_status->text();
}

} // namespace zt
