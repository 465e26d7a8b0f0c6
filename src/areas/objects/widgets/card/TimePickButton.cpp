/*
 * Shows a label with a time and, on a press, opens a time picker at that time. The choice goes to
 * the callback as text and nowhere else: the button keeps the value and label it was built with,
 * so its owner has to store the new time and show it.
 */
#include "areas/objects/widgets/card/TimePickButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/TimeOfDay.h"
#include "kit/components/DateTimePickers.h"
#include "kit/widgets/AppIcon.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TimePickButton::TimePickButton(DateTimePickers& pickers, const QString& label, const QString& value,
                               bool enabled, std::function<void(const QString&)> onChanged,
                               QWidget* parent)
    : Surface(parent), m_pickers(pickers), m_value(value), m_onChanged(std::move(onChanged)),
      m_label(nullptr)
{
    setObjectName(QStringLiteral("timePickButton"));
    const QColor colour = enabled ? colourAt(accentColour()) : colourAt(palette::mutedText);
    setFixedHeight(36);
    setBorder(colour, 1);
    setRadius(8);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 0, 14, 0);
    line->setSpacing(8);
    line->addWidget(makeIcon(QStringLiteral("clockCircle"), 16, colour, this));
    m_label = makeLabel(label + QStringLiteral(": ") + value, 13, QFont::Medium,
                        enabled ? colourAt(palette::white) : colourAt(palette::mutedText), this);
    line->addWidget(m_label);
    setAccessibleName(m_label->text());
    setEnabled(enabled);
    // A disabled button gets neither a press handler nor a focus ring.
    if (enabled) {
        setOnPress([this] { pick(); });
        setKeyboardFocusRing(colour);
    }
}

QString TimePickButton::labelText() const
{
    return m_label->text();
}

void TimePickButton::pick()
{
    // The picker answers later, when the button may already be gone; the guarded pointer is then
    // null and the answer is dropped.
    QPointer<TimePickButton> self(this);
    m_pickers.pickTime(this, parseTimeOfDay(m_value))
        .then([self](std::optional<QTime> chosen) {
            // An empty choice or a missing callback likewise ends here with nothing changed.
            if (self && chosen && self->m_onChanged)
                self->m_onChanged(timeOfDayText(*chosen));
        })
        .onFailed([] {});
}

} // namespace zt
