/*
 * Builds the card on which a hub's schedule is shown and changed. The constructor reads the
 * schedule from the hub once, fills the switch, the two time buttons and the offset box from it,
 * and gives each of these controls a callback that wraps the chosen value in a HubScheduleChange
 * with that single field set. The callbacks share one forwarder to onChange, so the panel writes
 * nothing itself. The offset box is a combo box subclass that draws its own arrow and handles
 * arrow keys and wheel turns differently from the base class.
 */
#include "areas/objects/widgets/card/HubSchedulePanel.h"

#include "areas/objects/texts/HubControlTexts.h"
#include "areas/objects/widgets/card/SectionPanel.h"
#include "areas/objects/widgets/card/TimePickButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/components/WrapLayout.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zt {

namespace hub_schedule_panel {

constexpr int kGap = 10;
constexpr int kControlHeight = 36;
constexpr int kArrowSize = 18;

// Every choice of the offset is a write to the hub: a closed list takes no arrow key or wheel
// turn as a choice, the arrows open it instead and the wheel scrolls the tab.
class ZoneBox : public QComboBox
{
public:
    explicit ZoneBox(QWidget* parent) : QComboBox(parent)
    {
        m_arrow = makeIcon(QStringLiteral("altArrowDown"), kArrowSize,
                           colourAt(palette::secondaryText), this);
        // The icon is a child widget lying over the box; with mouse events let through, a click on
        // the arrow still reaches the box and opens the list.
        m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QComboBox::resizeEvent(event);
        // Eight pixels from the right edge and centred in height: in a box of 200 by 36 the 18
        // pixel icon lands at x 174, y 9, within the 28 pixels the style gives the drop-down.
        m_arrow->setGeometry(width() - 8 - kArrowSize, (height() - kArrowSize) / 2, kArrowSize,
                             kArrowSize);
    }
    void changeEvent(QEvent* event) override
    {
        QComboBox::changeEvent(event);
        // The style sheet mutes the text and border of a disabled box but does not reach this
        // child icon, so its colour is switched here.
        if (event->type() == QEvent::EnabledChange)
            m_arrow->setColor(colourAt(isEnabled() ? palette::secondaryText : palette::mutedText));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // The base class is skipped, so the current item stays as it is; the event remains
            // accepted, so the scroll area around the box does not act on the same key.
            showPopup();
            return;
        default:
            QComboBox::keyPressEvent(event);
        }
    }
    // Ignoring the event, rather than just doing nothing with it, is what passes it on to the
    // parent widgets.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    AppIcon* m_arrow;
};

QString zoneBoxStyle()
{
    // %1 is the accent and %2 the muted tone, each put in at every place with its number. The
    // native arrow is blanked because ZoneBox draws its own, and the 32 pixel right padding keeps
    // the text clear of it.
    return QStringLiteral("QComboBox { background: transparent; color: white;"
                          " border: 1px solid %1; border-radius: 8px; padding: 0 32px 0 12px;"
                          " font-size: 13px; }"
                          "QComboBox:focus { border: 2px solid %1; }"
                          "QComboBox:disabled { color: %2; border-color: %2; }"
                          "QComboBox::drop-down { border: none; width: 28px; }"
                          "QComboBox::down-arrow { image: none; }"
                          "QComboBox QAbstractItemView { background: #19242E; color: white;"
                          " selection-background-color: #1A2C3E; outline: none; }")
        .arg(colourAt(accentColour()).name(), colourAt(palette::mutedText).name());
}

} // namespace hub_schedule_panel

using namespace hub_schedule_panel;

HubSchedulePanel::HubSchedulePanel(DateTimePickers& pickers, const MonitoredObject& hub, bool busy,
                                   std::function<void(const HubScheduleChange&)> onChange,
                                   QWidget* parent)
    : QWidget(parent), m_busy(busy)
{
    setObjectName(QStringLiteral("hubSchedulePanel"));
    const HubSchedule schedule = hubScheduleOf(hub);
    const bool editable = schedule.enabled && !busy;
    // Guards against an empty onChange in one place; each control's callback holds its own copy of
    // this forwarder.
    const auto change = [onChange](HubScheduleChange what) {
        if (onChange)
            onChange(what);
    };

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* head = new QHBoxLayout;
    head->setSpacing(kGap);
    m_title = makeLabel(HubControlTexts::scheduleTitle(), 15, QFont::DemiBold,
                        colourAt(palette::white), content);
    m_title->setWordWrap(true);
    head->addWidget(m_title, 1, Qt::AlignVCenter);
    m_switch = new ToggleSwitch(schedule.enabled, colourAt(accentColour()), 1.0, content);
    m_switch->setObjectName(QStringLiteral("hubScheduleSwitch"));
    m_switch->setAccessibleName(HubControlTexts::scheduleTitle());
    // Depends on busy alone: tied to editable like the other controls, the switch could not turn a
    // disabled schedule on again.
    m_switch->setEnabled(!busy);
    m_switch->setOnToggled([change](bool on) { change({.enabled = on}); });
    head->addWidget(m_switch, 0, Qt::AlignVCenter);
    column->addLayout(head);

    auto* controls = new QWidget(content);
    auto* wrap = new WrapLayout(kGap, kGap, controls);
    wrap->setContentsMargins(0, 0, 0, 0);
    auto* arm = new TimePickButton(
        pickers, HubControlTexts::armTime(), shownTimeOfDay(schedule.armTime), editable,
        [change](const QString& time) { change({.armTime = time}); }, controls);
    arm->setObjectName(QStringLiteral("hubArmTimeButton"));
    auto* disarm = new TimePickButton(
        pickers, HubControlTexts::disarmTime(), shownTimeOfDay(schedule.disarmTime), editable,
        [change](const QString& time) { change({.disarmTime = time}); }, controls);
    disarm->setObjectName(QStringLiteral("hubDisarmTimeButton"));
    m_times = {arm, disarm};
    wrap->addWidget(arm);
    wrap->addWidget(disarm);

    m_zone = new ZoneBox(controls);
    m_zone->setObjectName(QStringLiteral("hubTimezoneBox"));
    m_zone->setFixedHeight(kControlHeight);
    m_zone->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A combo box also takes focus from the wheel by default; StrongFocus limits that to click and
    // Tab.
    m_zone->setFocusPolicy(Qt::StrongFocus);
    m_zone->setStyleSheet(zoneBoxStyle());
    m_zone->setAccessibleName(HubControlTexts::timezone());
    for (const HubTimezoneChoice& choice : hubTimezoneChoices(schedule.timezoneOffset)) {
        m_zone->addItem(choice.label, choice.offset);
        // The item just added sits at count() - 1. Selecting it in code does not emit activated,
        // so filling the box starts no write.
        if (choice.offset == schedule.timezoneOffset)
            m_zone->setCurrentIndex(m_zone->count() - 1);
    }
    // Disabling the box also runs its changeEvent, which mutes the arrow.
    m_zone->setEnabled(editable);
    const int shown = schedule.timezoneOffset;
    // activated comes from a choice by the user, even of the item already current, hence the
    // comparison with the offset the panel was built with. An index of -1 would read as offset 0
    // through toInt, so it is refused.
    QObject::connect(m_zone, &QComboBox::activated, m_zone, [this, change, shown](int index) {
        const int offset = m_zone->itemData(index).toInt();
        // Choosing the offset already shown is no change.
        if (index >= 0 && offset != shown)
            change({.timezoneOffset = offset});
    });
    wrap->addWidget(m_zone);
    column->addWidget(controls);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new SectionPanel(content, this));
}

QString HubSchedulePanel::titleText() const
{
    return m_title->text();
}

} // namespace zt
