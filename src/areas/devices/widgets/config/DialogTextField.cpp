#include "areas/devices/widgets/config/DialogTextField.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LabeledTextField.h"

#include <QtCore/QEvent>
#include <QtGui/QValidator>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

DialogTextField::DialogTextField(const QString& label, const QString& text, Options options,
                                 QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_box = new LabeledTextField(label, QString(), this);
    QLineEdit* edit = m_box->field();
    if (options.formatter) {
        options.formatter->setParent(edit);
        edit->setValidator(options.formatter);
    }
    // Through the rule, so that a stored text longer than it allows opens already cut.
    edit->setText(text);
    edit->setPlaceholderText(options.hint);
    Qt::InputMethodHints hints = options.keyboard;
    if (options.masked) {
        edit->setEchoMode(QLineEdit::Password);
        // Added to the field's own look, which its style sheet holds.
        edit->setStyleSheet(edit->styleSheet() +
                            QStringLiteral(" QLineEdit { lineedit-password-character: 8226; }"));
        hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    }
    // What is typed is what is sent: no input method turns quotes or dashes into others.
    edit->setInputMethodHints(hints | Qt::ImhNoAutoUppercase);
    if (options.onChange)
        QObject::connect(edit, &QLineEdit::textEdited, this, options.onChange);
    edit->installEventFilter(this);
    column->addWidget(m_box);
    m_error = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), this);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->setWordWrap(true);
    m_error->hide();
    column->addWidget(m_error);
    setFocusProxy(edit);
    showOutline();
}

QLineEdit* DialogTextField::field() const
{
    return m_box->field();
}

QString DialogTextField::text() const
{
    return m_box->text();
}

void DialogTextField::setErrorText(const std::optional<QString>& error)
{
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

std::optional<QString> DialogTextField::errorText() const
{
    if (m_error->isHidden())
        return std::nullopt;
    return m_error->text();
}

QColor DialogTextField::outlineColour() const
{
    return m_box->borderColour();
}

bool DialogTextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showOutline();
    return QWidget::eventFilter(watched, event);
}

void DialogTextField::showOutline()
{
    m_box->setBorder(field()->hasFocus() ? colourAt(accentColour()) : colourAt(palette::border), 1);
}

} // namespace zt
