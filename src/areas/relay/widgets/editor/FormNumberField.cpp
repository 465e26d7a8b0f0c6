/*
 * Builds an integer input from a slider and a text that shows its value with the unit. A move of
 * the slider updates the text and then reports the number; showValue() sets both silently, so a
 * caller may answer a report with it.
 */
#include "areas/relay/widgets/editor/FormNumberField.h"

#include "areas/relay/widgets/editor/FormLook.h"
#include "base/Palette.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <algorithm>

namespace zt {

namespace {

// The form scrolls under the wheel; a slider it passes over keeps its value.
class FormSlider : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    // Ignoring the event hands it on to the parent, which lets the form scroll.
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus())
            QSlider::wheelEvent(event);
        else
            event->ignore();
    }
};

} // namespace

FormNumberField::FormNumberField(const QString& title, const QString& unit, Range range,
                                 const QString& description, std::function<void(int)> onChange,
                                 QWidget* parent)
    : Surface(parent), m_unit(unit), m_slider(new FormSlider(Qt::Horizontal, this))
{
    form_look::makeCard(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(form_look::sidePadding, 12, form_look::sidePadding, 12);
    column->setSpacing(6);
    auto* head = new QHBoxLayout;
    head->addWidget(form_look::rowTitle(title, this), 1);
    m_value =
        makeLabel(QString(), form_look::valueSize, QFont::DemiBold, colourAt(palette::white), this);
    head->addWidget(m_value, 0, Qt::AlignTop);
    column->addLayout(head);

    m_slider->setRange(range.min, range.max);
    m_slider->setSingleStep(1);
    // A tenth of the range, but at least 1: 1 to 60 gives 59 / 10 = 5, while a span below 10 would
    // give 0.
    m_slider->setPageStep(std::max(1, (range.max - range.min) / 10));
    // Focus comes by Tab or click but not by the wheel, which would defeat the check in
    // FormSlider.
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_slider->setAccessibleName(title);
    column->addWidget(m_slider);
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(form_look::note(withUnit(range.min), this));
    bounds->addStretch(1);
    bounds->addWidget(form_look::note(withUnit(range.max), this));
    column->addLayout(bounds);
    if (!description.isEmpty())
        column->addWidget(form_look::note(description, this));

    // Connected after setRange(), which can move the value itself: with a minimum of 1 the initial
    // 0 becomes 1, and that must not be reported.
    QObject::connect(m_slider, &QSlider::valueChanged, this,
                     [this, onChange = std::move(onChange)](int value) {
                         m_value->setText(withUnit(value));
                         if (onChange)
                             onChange(value);
                     });
}

void FormNumberField::showValue(int value)
{
    m_value->setText(withUnit(value));
    // Without the blocker a stored 90 in a range of 1 to 60 would move the slider to 60, and the
    // handler would overwrite the text and report 60.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(std::clamp(value, m_slider->minimum(), m_slider->maximum()));
}

QString FormNumberField::valueText() const
{
    return m_value->text();
}

QString FormNumberField::withUnit(int value) const
{
    return QString::number(value) + u' ' + m_unit;
}

} // namespace zt
