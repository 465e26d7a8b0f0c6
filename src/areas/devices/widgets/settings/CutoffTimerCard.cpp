/*
 * Shows a number of minutes as text and as a slider position and keeps the two in step. A move by
 * the user goes from the slider's valueChanged to setMinutes and then to the callback. A value
 * from outside enters at setMinutes, which silences the slider while moving it, so the callback
 * stays quiet.
 */
#include "areas/devices/widgets/settings/CutoffTimerCard.h"

#include "areas/devices/settings/OpvRestoreState.h"
#include "areas/devices/settings/OutputWording.h"
#include "areas/devices/texts/OpvTexts.h"
#include "areas/devices/texts/OutputTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

namespace zt {

CutoffTimerCard::CutoffTimerCard(int minutes, std::function<void(int)> onChanged, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("cutoffTimerCard"));
    setFill(colourAt(palette::listItemSurface));
    setRadius(12);
    const QColor grey = colourAt(palette::secondaryText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->addWidget(
        makeLabel(OpvTexts::cutoffTimer(), 15, QFont::DemiBold, colourAt(palette::white), this));
    header->addStretch(1);
    m_value = makeLabel(QString(), 15, QFont::DemiBold, colourAt(palette::white), this);
    m_value->setObjectName(QStringLiteral("cutoffValue"));
    header->addWidget(m_value);
    column->addLayout(header);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("cutoffSlider"));
    m_slider->setRange(0, 255);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(15);
    m_slider->setAccessibleName(OpvTexts::cutoffTimer());
    // The accent is written into the style sheet here; setMinutes does not refresh it.
    const QString accent = colourAt(accentColour()).name();
    // The handle is 18 px on a 4 px groove, so a margin of -7 on each side, (18 - 4) / 2, centres
    // it.
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: %1;"
                       " border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
                       "QSlider::handle:horizontal { background: %2; width: 18px; height: 18px;"
                       " margin: -7px 0; border-radius: 9px; }"
                       "QSlider::handle:horizontal:focus { border: 2px solid #FFFFFF; }")
            .arg(colourAt(palette::border).name(), accent));
    column->addWidget(m_slider);
    auto* ends = new QHBoxLayout;
    ends->addWidget(makeLabel(OutputTexts::offPerGost(), 12, QFont::Normal, grey, this));
    ends->addStretch(1);
    ends->addWidget(makeLabel(minutesText(255), 12, QFont::Normal, grey, this));
    column->addLayout(ends);
    // Writes to both the label and the slider, so it must follow their creation. It also gives the
    // label its first text, which a slider still at 0 would not trigger.
    setMinutes(minutes);
    QObject::connect(m_slider, &QSlider::valueChanged, this,
                     [this, onChanged = std::move(onChanged)](int value) {
                         // The label is brought up to date before the callback runs, so a callback
                         // that reads valueText gets the new text.
                         setMinutes(value);
                         if (onChanged)
                             onChanged(value);
                     });
}

void CutoffTimerCard::setMinutes(int minutes)
{
    // Text, colour and slider all use the clamped value, so they cannot disagree. At 0 the text is
    // the off wording in white; at 30 it is the minutes in amber.
    const int held = clampCutoffMinutes(minutes);
    const bool warning = held > 0;
    const QString text = warning ? minutesText(held) : OutputTexts::offPerGost();
    m_value->setText(text);
    QPalette look = m_value->palette();
    look.setColor(QPalette::WindowText, colourAt(warning ? palette::warningAmber : palette::white));
    m_value->setPalette(look);
    m_slider->setToolTip(text);
    if (m_slider->value() != held) {
        // Blocks valueChanged until the end of this block; without it a value set from outside
        // would be reported as if the user had moved the slider.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(held);
    }
}

QString CutoffTimerCard::valueText() const
{
    return m_value->text();
}

bool CutoffTimerCard::valueIsWarning() const
{
    // No flag is stored: the answer is read back from the label's colour, so setMinutes and this
    // test must use the same amber.
    return m_value->palette().color(QPalette::WindowText) == colourAt(palette::warningAmber);
}

} // namespace zt
