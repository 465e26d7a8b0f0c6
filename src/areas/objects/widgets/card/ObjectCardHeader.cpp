/*
 * Lays out the card's top row once, from one copy of the object. The status is worked out a single
 * time and feeds the badge, the status text and its colour, so the three agree. The given actions
 * are moved into the controls that run them. No method here updates the row, so a changed object
 * needs a new header. The getters read back what the labels hold.
 */
#include "areas/objects/widgets/card/ObjectCardHeader.h"

#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/objects/ObjectSecurityStatus.h"
#include "areas/objects/ObjectSleep.h"
#include "areas/objects/texts/ObjectCardHeaderTexts.h"
#include "areas/objects/widgets/card/ObjectSettingsButton.h"
#include "areas/objects/widgets/card/ObjectStatusBadge.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/SecurityStatusLook.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

// The colour goes into the WindowText role, the same role statusColour() reads back; the two must
// change together.
void styleHeaderLine(LineClampedText* line, int pixelSize, int weight, const QColor& colour)
{
    QFont font = line->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    line->setFont(font);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
}

} // namespace

// Sleep is asked first and so hides the security state of a sleeping object.
SecurityStatusView cardStatusOf(const MonitoredObject& object)
{
    return isObjectSleeping(object) ? SecurityStatusView::sleep : objectSecurityStatus(object);
}

// The id is trimmed, so one made of spaces counts as no device id.
bool ObjectCardHeader::showsMonitoringSwitch(const MonitoredObject& object)
{
    return object.type == MonitoredObjectType::hub && !object.techId.trimmed().isEmpty();
}

ObjectCardHeader::ObjectCardHeader(TimeSource& time, const MonitoredObject& object,
                                   ObjectCardHeaderActions actions, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("objectCardHeader"));
    const SecurityStatusView status = cardStatusOf(object);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 12, 0, 12);
    row->setSpacing(0);

    // Grey, not in the accent: going back is no action on the object.
    m_back = new Surface(this);
    m_back->setObjectName(QStringLiteral("objectCardBack"));
    m_back->setToolTip(CommonTexts::back());
    m_back->setAccessibleName(CommonTexts::back());
    m_back->setRadius(14);
    m_back->setHoverOverlay(colourAt(palette::white, 0.06));
    auto* backBox = new QHBoxLayout(m_back);
    backBox->setContentsMargins(6, 6, 6, 6);
    backBox->addWidget(
        makeIcon(QStringLiteral("altArrowLeft"), 20, colourAt(palette::secondaryText), m_back));
    m_back->setOnPress(std::move(actions.back));
    m_back->setKeyboardFocusRing(colourAt(accentColour()));
    row->addWidget(m_back, 0, Qt::AlignVCenter);
    row->addSpacing(4);

    // An empty openControl is passed on as it is, and the badge is made either way.
    m_badge = new ObjectStatusBadge(time, status, std::move(actions.openControl), this);
    row->addWidget(m_badge, 0, Qt::AlignVCenter);
    row->addSpacing(12);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    // A name of spaces alone is shown as unnamed; any other name is shown untrimmed, as it came.
    m_name = new LineClampedText(
        object.name.trimmed().isEmpty() ? CommonTexts::unnamed() : object.name, 1, this);
    m_name->setObjectName(QStringLiteral("objectCardName"));
    styleHeaderLine(m_name, 20, QFont::DemiBold, colourAt(palette::white));
    titles->addWidget(m_name);
    m_status = new LineClampedText(securityStatusLabel(status), 1, this);
    m_status->setObjectName(QStringLiteral("objectCardStatus"));
    styleHeaderLine(m_status, 12, QFont::Normal, colourAt(securityStatusColour(status)));
    titles->addWidget(m_status);
    // The titles hold the row's only stretch, so they take the spare width and push the switch and
    // the settings to the right end.
    row->addLayout(titles, 1);

    // Without an action to run (a read-only operator) there is no switch to offer.
    if (showsMonitoringSwitch(object) && actions.switchMonitoring) {
        // The condition above reads switchMonitoring before it is moved out below. When it fails,
        // m_monitoring stays null, so users of monitoringButton() must check it.
        row->addSpacing(12);
        m_monitoring = new SecurityActionButton(
            object.onMonitoring ? ObjectCardHeaderTexts::removeFromMonitoring()
                                : ObjectCardHeaderTexts::resumeMonitoring(),
            object.onMonitoring, std::move(actions.switchMonitoring), this);
        row->addWidget(m_monitoring, 0, Qt::AlignVCenter);
    }
    row->addSpacing(8);
    m_settings = new ObjectSettingsButton(ObjectCardHeaderTexts::objectSettings(),
                                          std::move(actions.openSettings), this);
    row->addWidget(m_settings, 0, Qt::AlignVCenter);
}

QString ObjectCardHeader::nameText() const
{
    return m_name->fullText();
}

QString ObjectCardHeader::statusText() const
{
    return m_status->fullText();
}

QColor ObjectCardHeader::statusColour() const
{
    return m_status->palette().color(QPalette::WindowText);
}

} // namespace zt
