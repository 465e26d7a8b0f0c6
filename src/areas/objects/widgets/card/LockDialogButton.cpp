/*
 * An outlined button that is built for one state and does not switch later: it holds either a
 * spinner or a label, and a change of state means a new button.
 */
#include "areas/objects/widgets/card/LockDialogButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

LockDialogButton::LockDialogButton(TimeSource& time, const QString& label, bool locked, bool busy,
                                   std::function<void()> onPressed, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("lockDialogButton"));
    const QColor colour = locked ? colourAt(accentColour()) : colourAt(palette::warningAmber);
    setFixedHeight(kHeight);
    setBorder(colour, 1);
    setRadius(8);
    // Set in both states, so the button still has a name to read out when the spinner replaces the
    // label.
    setAccessibleName(label);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(18, 0, 18, 0);
    // One of m_spinner and m_label stays null; isBusy() and labelText() tell the states apart by
    // that.
    if (busy) {
        m_spinner = new SmallSpinner(time, 16, 2, colourAt(accentColour()), this);
        line->addWidget(m_spinner, 0, Qt::AlignCenter);
    } else {
        m_label = makeLabel(label, 13, QFont::DemiBold, colour, this);
        line->addWidget(m_label, 0, Qt::AlignCenter);
    }
    // onPressed is tested here because it is moved away below.
    const bool pressable = !busy && bool(onPressed);
    setEnabled(pressable);
    if (pressable) {
        setOnPress(std::move(onPressed));
        setKeyboardFocusRing(colourAt(accentColour()));
    }
}

QString LockDialogButton::labelText() const
{
    // Empty while the spinner is shown, as there is no label then.
    return m_label ? m_label->text() : QString();
}

} // namespace zt
