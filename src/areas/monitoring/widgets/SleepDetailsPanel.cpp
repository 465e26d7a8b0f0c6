/*
 * Shows one sleeping object, or a message when there is none, by emptying its column and building
 * it anew whenever the shown data changes. The object, the wake-up flag and the accent are
 * remembered to detect that change. Pointers to the current child widgets are reset on every
 * rebuild, and the text accessors return an empty string for those not built. The wake button
 * hands the object to the callback; the owner reports progress by calling showObject again.
 */
#include "areas/monitoring/widgets/SleepDetailsPanel.h"

#include "areas/monitoring/FormatSleepUntil.h"
#include "areas/monitoring/texts/SleepModeTexts.h"
#include "areas/monitoring/widgets/SleepObjectRow.h"
#include "areas/objects/ObjectSleep.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SleepCountdownText.h"
#include "l10n/AppTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr int kWakeButtonHeight = 48;
constexpr qsizetype kSleepReasonRoom = 300;

QLabel* caption(const QString& text, QWidget* parent)
{
    return makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), parent);
}

} // namespace

SleepDetailsPanel::SleepDetailsPanel(TimeSource& time,
                                     std::function<void(const MonitoredObject&)> onWake,
                                     QWidget* parent)
    : QWidget(parent), m_time(time), m_onWake(std::move(onWake)), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("sleepDetailsPanel"));
    setFixedWidth(kWidth);
    m_column->setContentsMargins(20, 20, 20, 20);
    m_column->setSpacing(8);
    // Builds the state without an object straight away, so the panel is never blank.
    showObject(std::nullopt, false);
}

void SleepDetailsPanel::showObject(const std::optional<MonitoredObject>& object, bool waking)
{
    const bool accent = AlarmAccent::isSet();
    // m_shown lets the very first call through: no object and no wake-up equal the members'
    // initial values and would otherwise pass as already shown.
    if (m_shown && showsTheSame(object, m_object) && waking == m_waking && accent == m_accent)
        return;
    m_shown = true;
    m_object = object;
    m_waking = waking;
    m_accent = accent;
    // takeAt hands over the layout item, and deleting that does not delete its widget. Widgets are
    // hidden now and destroyed later because this can run inside the wake button's own press, when
    // the callback leads the owner to call showObject. Spacers have no widget and only lose their
    // item.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The old widgets are about to be destroyed, so no member may keep pointing at them, above all
    // when the branch without an object returns early.
    m_message = nullptr;
    m_countdown = nullptr;
    m_reason = nullptr;
    m_wakesAt = nullptr;
    m_wake = nullptr;
    m_wakeLabel = nullptr;

    if (!object) {
        m_message = makeLabel(SleepModeTexts::noObjectSelected(), 15, QFont::Normal,
                              colourAt(palette::secondaryText), this);
        m_message->setAlignment(Qt::AlignCenter);
        m_message->setWordWrap(true);
        m_column->addWidget(m_message, 1);
        return;
    }
    m_column->addWidget(makeLabel(SleepModeTexts::sleepMode(), 18, QFont::DemiBold,
                                  colourAt(palette::white), this));
    m_column->addSpacing(8);
    m_column->addWidget(caption(SleepModeTexts::sleepRemaining(), this));
    const QString until = objectSleepUntil(*object).value_or(QString());
    m_countdown = new SleepCountdownText(m_time, this);
    m_countdown->setFontSize(28);
    m_countdown->setUntil(until);
    m_column->addWidget(m_countdown);
    m_column->addSpacing(8);
    m_column->addWidget(caption(SleepModeTexts::reason(), this));
    m_reason = makeLabel(QString(), 15, QFont::Medium, colourAt(palette::white), this);
    m_reason->setWordWrap(true);
    setOutsideText(*m_reason, objectSleepReason(*object).value_or(QString()), kSleepReasonRoom);
    m_column->addWidget(m_reason);
    m_column->addSpacing(8);
    m_column->addWidget(caption(SleepModeTexts::wakesAt(), this));
    m_wakesAt = makeLabel(formatSleepUntil(until, currentTexts().locale()), 15, QFont::Medium,
                          colourAt(palette::white), this);
    m_column->addWidget(m_wakesAt);
    // Takes up the spare height, which keeps the button at the bottom however short the reason is.
    m_column->addStretch(1);

    // The button keeps its own copy, since both the argument and m_object may have changed by the
    // time it is pressed.
    const MonitoredObject chosen = *object;
    m_wake = new DialogActionButton(
        waking ? SleepModeTexts::turningOff() : SleepModeTexts::wakeObject(),
        [this, chosen] {
            // Reads the flag at the moment of the press, not the value the button was built with.
            if (!m_waking)
                m_onWake(chosen);
        },
        true, this);
    m_wake->setFixedHeight(kWakeButtonHeight);
    m_wake->setPressable(!waking);
    m_wake->setEnabled(!waking);
    // The label belongs to the button and is looked up among its children; if none is found,
    // wakeButtonText returns an empty string.
    m_wakeLabel = m_wake->findChild<QLabel*>();
    m_column->addWidget(m_wake);
    BannerOverlay::keepClearOf(*m_wake);
}

QString SleepDetailsPanel::message() const
{
    return m_message ? m_message->text() : QString();
}

QString SleepDetailsPanel::reasonText() const
{
    return m_reason ? m_reason->text() : QString();
}

QString SleepDetailsPanel::wakesAtText() const
{
    return m_wakesAt ? m_wakesAt->text() : QString();
}

QString SleepDetailsPanel::wakeButtonText() const
{
    return m_wakeLabel ? m_wakeLabel->text() : QString();
}

} // namespace zt
