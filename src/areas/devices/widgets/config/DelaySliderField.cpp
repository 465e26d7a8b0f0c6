/*
 * Keeps a slider, its label, its value text and its hint in step. The constructor builds the
 * widgets without texts, connects the slider and then fills everything through show(), which also
 * serves later updates of the same widgets. The value text is written on two paths: a move of the
 * slider writes it and reports the number to the callback, while show() silences the slider and
 * writes the text itself.
 */
#include "areas/devices/widgets/config/DelaySliderField.h"

#include "areas/devices/config/ZoneGroupEditorForm.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

namespace zt {

DelaySliderField::DelaySliderField(const QString& label, int value, int minimum,
                                   const QString& hint, std::function<void(int)> onChanged,
                                   QWidget* parent)
    : QWidget(parent), m_onChanged(std::move(onChanged))
{
    const QColor accent = colourAt(accentColour());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    m_label = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), this);
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);
    m_value = makeLabel(QString(), 14, QFont::DemiBold, accent, this);
    m_value->setObjectName(QStringLiteral("delayValue"));
    row->addWidget(m_value);
    column->addLayout(row);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(10);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    // The handle is 16px tall on a 4px groove: the margin of -6px lets it stand out by 6 above and
    // 6 below, and 6 + 4 + 6 = 16. The accent goes into both places marked %1.
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: #1A2C3E; "
                       "border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                       "QSlider::handle:horizontal { background: white; width: 16px; "
                       "margin: -6px 0; border-radius: 8px; }"
                       "QSlider::handle:horizontal:focus { border: 2px solid %1; }")
            .arg(accent.name()));
    column->addWidget(m_slider);
    m_hint = makeLabel(QString(), 12, QFont::Normal, accent, this);
    m_hint->setWordWrap(true);
    column->addWidget(m_hint);
    QObject::connect(m_slider, &QSlider::valueChanged, this, [this](int seconds) {
        // The text is updated before the callback runs, so a callback that reads valueText() finds
        // the new value.
        m_value->setText(DeviceConfigTexts::secondsOf(seconds));
        if (m_onChanged)
            m_onChanged(seconds);
    });
    show(label, value, minimum, hint);
}

// This name hides QWidget::show() for calls made through this type; setVisible(true) still shows
// the widget itself.
void DelaySliderField::show(const QString& label, int value, int minimum, const QString& hint)
{
    // Both setRange and setValue can emit valueChanged. With a new minimum of 30, a slider
    // standing at 10 jumps to 30, and without the blocker that would be reported as the user's
    // choice.
    const QSignalBlocker quiet(m_slider);
    m_label->setText(label);
    // The range goes first, because setValue clamps to the range in force. A new QSlider runs from
    // 0 to 99, so a value of 200 set before this line would end up as 99.
    m_slider->setRange(minimum, kMaxDelaySeconds);
    m_slider->setValue(value);
    m_slider->setAccessibleName(label);
    // Read back from the slider rather than taken from the argument, so that the text shows the
    // clamped value. The blocked signal would not have written it.
    m_value->setText(DeviceConfigTexts::secondsOf(m_slider->value()));
    m_hint->setText(hint);
    m_hint->setVisible(!hint.isEmpty());
}

QString DelaySliderField::valueText() const
{
    return m_value->text();
}

QString DelaySliderField::hintText() const
{
    // isHidden() tells whether the hint itself was hidden, not whether it is on screen, so this
    // also answers correctly before the window is shown.
    return m_hint->isHidden() ? QString() : m_hint->text();
}

} // namespace zt
