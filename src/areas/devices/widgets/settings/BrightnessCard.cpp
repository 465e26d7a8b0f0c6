/*
 * Shows a brightness level as text and as a slider, and reports the level the user picks. Slider
 * moves are rounded to a multiple of five before they reach the callback. The number at the right
 * changes only through setState, so the owner has to feed an accepted level back. Values set from
 * outside are kept from running the slider's handler, so they are not reported as edits.
 */
#include "areas/devices/widgets/settings/BrightnessCard.h"

#include "areas/devices/texts/BacklightTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <algorithm>

namespace zt {

namespace brightness_card {

QString levelText(int level)
{
    return QString::number(level) + QStringLiteral(" %");
}

} // namespace brightness_card

BrightnessCard::BrightnessCard(std::function<void(int)> onChanged, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("brightnessCard"));
    setFill(colourAt(palette::cardSurface));
    setBorder(colourAt(palette::border));
    setRadius(12);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    m_title = makeLabel(BacklightTexts::level(), 15, QFont::Medium, colourAt(palette::white), this);
    head->addWidget(m_title, 1);
    m_value = makeLabel({}, 15, QFont::DemiBold, colourAt(palette::white), this);
    m_value->setObjectName(QStringLiteral("brightnessValue"));
    head->addWidget(m_value);
    column->addLayout(head);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, 100);
    // These steps cover the keyboard and clicks on the groove; a drag can still land between them,
    // which the handler below evens out.
    m_slider->setSingleStep(5);
    m_slider->setPageStep(5);
    m_slider->setTickInterval(5);
    m_slider->setAccessibleName(BacklightTexts::brightness());
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: #2A3645; "
                       "border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                       "QSlider::handle:horizontal { background: white; width: 18px; "
                       "margin: -7px 0; border-radius: 9px; }")
            .arg(colourAt(accentColour()).name()));
    // Rounds to the nearest five: a raw 47 gives 9.4, then 9, then 45, while 48 gives 9.6, then
    // 10, then 50.
    connect(m_slider, &QSlider::valueChanged, this,
            [this, onChanged = std::move(onChanged)](int raw) {
                // The slider stops at every 5 %.
                const int level = std::clamp(qRound(raw / 5.0) * 5, 0, 100);
                if (level != raw) {
                    // Moving the slider to the rounded level would otherwise run this handler a
                    // second time and report the level twice.
                    const QSignalBlocker quiet(m_slider);
                    m_slider->setValue(level);
                }
                m_slider->setToolTip(brightness_card::levelText(level));
                // The level is reported even if rounding led back to the previous one: a drag from
                // 50 to 51 reports 50 again.
                if (m_enabled)
                    onChanged(level);
            });
    column->addWidget(m_slider);
}

void BrightnessCard::setState(std::optional<int> brightness, bool enabled)
{
    m_enabled = enabled;
    m_value->setText(brightness ? brightness_card::levelText(*brightness)
                                : BacklightTexts::notSet());
    {
        // Keeps a level that came from the state from being sent out again. It also skips the
        // rounding, so a stored 47 is shown at 47 until the user moves the slider.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(std::clamp(brightness.value_or(100), 0, 100));
    }
    m_slider->setEnabled(enabled);
    QPalette colours = m_title->palette();
    colours.setColor(QPalette::WindowText,
                     colourAt(enabled ? palette::white : palette::secondaryText));
    m_title->setPalette(colours);
}

QString BrightnessCard::valueText() const
{
    return m_value->text();
}

} // namespace zt
