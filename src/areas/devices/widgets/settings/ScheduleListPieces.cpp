/*
 * Draws the schedule list: a card for one scenario with its badge and switch, an add button, and
 * the view for an empty list. The widgets take their data once, in the constructor, and have no
 * setters of their own, so a changed scenario needs a new row. User actions leave through the
 * callbacks passed in, and an empty callback turns the matching control off.
 */
#include "areas/devices/widgets/settings/ScheduleListPieces.h"

#include "areas/devices/settings/ScheduleSummaries.h"
#include "areas/devices/texts/ScheduleTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

NightBadge::NightBadge(const QString& text, QWidget* parent) : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    setFill(withOpacity(accent, 0.15));
    setRadius(8);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    m_text = makeLabel(text, 12, QFont::DemiBold, accent, this);
    row->addWidget(m_text);
    // Maximum keeps the badge from growing past the width of its text and margins when the row has
    // room to spare.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QString NightBadge::text() const
{
    return m_text->text();
}

ScheduleRow::ScheduleRow(const ArmingSchedule& schedule, const QMap<int, QString>& partitionNames,
                         std::function<void()> onOpen, std::function<void(bool)> onSwitch,
                         QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("scheduleRow"));
    const QColor accent = colourAt(accentColour());
    const QColor main = schedule.enabled ? QColor(Qt::white) : colourAt(palette::secondaryText);
    setFill(colourAt(palette::cardSurface));
    setBorder(colourAt(palette::border));
    setRadius(12);
    // With no callback the card gets no hover overlay, focus ring or press handler, so it does not
    // look clickable either.
    if (onOpen) {
        setHoverOverlay(withOpacity(Qt::white, 0.04));
        setKeyboardFocusRing(accent);
        setOnPress(std::move(onOpen));
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(4);
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    m_title = makeLabel({}, 16, QFont::DemiBold, main, this);
    m_title->setMinimumWidth(40);
    // Ignored leaves the title's own width out of the layout, so a long title gives way to the
    // badge and switch instead of widening the card; the minimum of 40 keeps some room for it.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setOutsideText(*m_title, scheduleTitle(schedule), text_room::line);
    first->addWidget(m_title, 1);
    // m_badge stays null for a scenario without stay, so a caller of badge() has to check it.
    if (schedule.stay) {
        m_badge = new NightBadge(ScheduleTexts::night(), this);
        first->addWidget(m_badge);
    }
    m_switch = new ToggleSwitch(schedule.enabled, accent, 0.85, this);
    // This has to be read before the move below, after which the content of onSwitch is
    // unspecified.
    m_switch->setEnabled(bool(onSwitch));
    if (onSwitch) {
        // For an enabled scenario a tap arrives with on false: the switch goes back to true, then
        // onSwitch(false) asks for the change. The new position appears when a row is built from
        // the changed scenario.
        m_switch->setOnToggled([this, onSwitch = std::move(onSwitch)](bool on) {
            // The switch shows the stored scenario: a refused save leaves it where it was.
            m_switch->setChecked(!on);
            onSwitch(on);
        });
    }
    first->addWidget(m_switch);
    column->addLayout(first);
    m_times = makeLabel(scheduleTimesText(schedule), 14, QFont::Normal, main, this);
    column->addWidget(m_times);
    m_detail = makeLabel(scheduleDaysText(schedule) + QStringLiteral(" • ") +
                             schedulePartitionsText(schedule, partitionNames),
                         12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_detail->setWordWrap(true);
    column->addWidget(m_detail);
}

QString ScheduleRow::titleText() const
{
    return m_title->text();
}

QString ScheduleRow::timesText() const
{
    return m_times->text();
}

QString ScheduleRow::detailText() const
{
    return m_detail->text();
}

QColor ScheduleRow::titleColour() const
{
    return labelColour(m_title);
}

AddScheduleButton::AddScheduleButton(const QString& label, std::function<void()> onTap,
                                     QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("addScheduleButton"));
    // Kept in a variable because onTap is moved away below. It settles the colour too, so border,
    // icon and label are all muted on an inert button.
    const bool active = bool(onTap);
    const QColor colour = active ? colourAt(accentColour()) : colourAt(palette::mutedText);
    setBorder(colour);
    setRadius(12);
    if (active) {
        setHoverOverlay(withOpacity(colour, 0.08));
        setKeyboardFocusRing(colour);
        setOnPress(std::move(onTap));
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(8);
    // This stretch and the equal one at the end hold icon and label together in the middle.
    row->addStretch(1);
    row->addWidget(makeIcon(QStringLiteral("addCircle"), 22, colour, this));
    m_label = makeLabel(label, 15, QFont::DemiBold, colour, this);
    row->addWidget(m_label);
    row->addStretch(1);
}

QString AddScheduleButton::text() const
{
    return m_label->text();
}

NoSchedulesView::NoSchedulesView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("noSchedulesView"));
    const QColor grey = colourAt(palette::secondaryText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 24);
    column->setSpacing(8);
    column->addWidget(makeIcon(QStringLiteral("clockCircle"), 44, grey, this), 0, Qt::AlignHCenter);
    QLabel* text = makeLabel(ScheduleTexts::noScenariosYet(), 14, QFont::Normal, grey, this);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
}

} // namespace zt
