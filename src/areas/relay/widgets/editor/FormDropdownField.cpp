/*
 * Shows a label over a combo box whose items carry their values as item data. A pick by the user
 * travels from the box's activated signal to the change action, while showValue() goes the other
 * way and stays silent.
 */
#include "areas/relay/widgets/editor/FormDropdownField.h"

#include "areas/relay/widgets/editor/FormLook.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// The form scrolls under the wheel; a dropdown it passes over keeps its value.
class FormComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // An ignored wheel event passes on to the parent, so the form keeps scrolling; only a box
        // that has the focus changes its value.
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};

} // namespace

FormDropdownField::FormDropdownField(const QString& label, const QList<Choice>& choices,
                                     std::function<void(const QVariant&)> onChange, QWidget* parent)
    : Surface(parent), m_label(form_look::fieldLabel(label, this)), m_box(new FormComboBox(this))
{
    form_look::makeCard(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(form_look::sidePadding, 10, form_look::sidePadding, 10);
    column->setSpacing(6);
    column->addWidget(m_label);
    // A combo box takes focus from the wheel by default, which would defeat the focus test in
    // wheelEvent(). StrongFocus leaves Tab and click only.
    m_box->setFocusPolicy(Qt::StrongFocus);
    m_box->setAccessibleName(label);
    for (const Choice& choice : choices)
        m_box->addItem(choice.label, choice.value);
    m_label->setBuddy(m_box);
    column->addWidget(m_box);
    // activated is sent only for a user's pick, unlike currentIndexChanged, which would also fire
    // when showValue() sets the index.
    QObject::connect(m_box, &QComboBox::activated, this,
                     [this, onChange = std::move(onChange)](int index) {
                         if (index >= 0 && onChange)
                             onChange(m_box->itemData(index));
                     });
}

void FormDropdownField::showValue(const QVariant& value, const QString& textWhenNotAChoice)
{
    // An unknown value gives -1, which deselects everything and lets the placeholder show the
    // value's own text.
    const int index = m_box->findData(value);
    m_box->setPlaceholderText(index < 0 ? textWhenNotAChoice : QString());
    m_box->setCurrentIndex(index);
}

QString FormDropdownField::label() const
{
    return m_label->text();
}

} // namespace zt
