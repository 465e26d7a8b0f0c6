/*
 * Keeps a slider and the alarm volume in step, in both directions. A move of the slider goes to
 * the provider's notifier as a fraction, and a listener on the same provider brings volume changes
 * back to the slider through showVolume. That way back is silent, so the round trip ends there.
 * The volume itself lives in the provider; the widget keeps just its subscription.
 */
#include "areas/monitoring/widgets/AlarmVolumeControl.h"

#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/texts/AlarmSoundTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgIcon.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <cmath>

namespace zt {

AlarmVolumeControl::AlarmVolumeControl(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_slider(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("alarmVolumeControl"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(6);
    column->addWidget(makeLabel(AlarmSoundTexts::volumeCaption(), 10, QFont::DemiBold,
                                colourAt(palette::secondaryText), this, 1.2));

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    const QColor grey = colourAt(palette::secondaryText);
    row->addWidget(new SvgIcon(QStringLiteral("volume-off"), 18, grey, BoxFit::contain, this));
    m_slider->setRange(0, kSteps);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_slider->setAccessibleName(AlarmSoundTexts::volume());
    m_slider->setToolTip(AlarmSoundTexts::volume());
    const QString accent = colourAt(accentColour()).name();
    // The negative margin lets the handle stand out of the 4 px groove by 5 px above and below: 4
    // + 5 + 5 = 14, its width, and half of that as radius makes it round.
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: #1A2C3E; "
                       "border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                       "QSlider::handle:horizontal { background: white; width: 14px; "
                       "margin: -5px 0; border-radius: 7px; }"
                       "QSlider::handle:horizontal:focus { border: 2px solid %1; }")
            .arg(accent));
    row->addWidget(m_slider, 1);
    row->addWidget(new SvgIcon(QStringLiteral("volume"), 18, grey, BoxFit::contain, this));
    column->addLayout(row);

    showVolume(m_scope.read(alarmSoundProvider));
    // The cast keeps the division in floating point: step 37 gives 0.37, where whole numbers would
    // give 0 for every step below 100.
    QObject::connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_scope.notifier(alarmSoundProvider).setVolume(double(value) / kSteps);
    });
    m_watch = m_scope.listen(alarmSoundProvider,
                             [this](const double&, const double& volume) { showVolume(volume); });
}

void AlarmVolumeControl::showVolume(double volume)
{
    // Without the blocker, setValue would emit valueChanged and write the rounded step back as the
    // new volume, turning 0.374 into 0.37.
    const QSignalBlocker quiet(m_slider);
    // Rounded, not truncated: 0.29 * 100 comes out just under 29 in floating point and would drop
    // to step 28.
    m_slider->setValue(int(std::lround(volume * kSteps)));
}

} // namespace zt
