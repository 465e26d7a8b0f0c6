/*
 * Adds a hint, an optional mask and a chain of formatters to the labelled field. Each edit by the
 * user passes through applyEdit(), which corrects the field where needed and reports the resulting
 * text.
 */
#include "areas/devices/widgets/config/DialogTextField.h"

#include "base/Palette.h"

#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace zt {

DialogTextField::DialogTextField(const QString& label, const QString& text, Options options,
                                 QWidget* parent)
    : LabeledTextField(label, text, parent), m_options(std::move(options))
{
    setBorder(colourAt(palette::border), 1);
    QLineEdit* edit = field();
    edit->setPlaceholderText(m_options.hint);
    Qt::InputMethodHints hints = m_options.keyboard;
    if (m_options.masked) {
        edit->setEchoMode(QLineEdit::Password);
        // Added to the field's own look, which its style sheet holds.
        edit->setStyleSheet(edit->styleSheet() +
                            QStringLiteral(" QLineEdit { lineedit-password-character: 8226; }"));
        hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    }
    edit->setInputMethodHints(hints);
    QObject::connect(edit, &QLineEdit::textEdited, this,
                     [this](const QString& edited) { applyEdit(edited); });
}

void DialogTextField::applyEdit(const QString& edited)
{
    QString kept = edited;
    // Each formatter gets the result of the one before, so their order matters.
    for (const DialogTextFormatter& formatter : std::as_const(m_options.formatters))
        kept = formatter(kept);
    if (kept != edited) {
        QLineEdit* edit = field();
        // Read before setText(), which moves the caret to the end. If "12a" with the caret at 3
        // becomes "12", the caret is held at 2.
        const int caret = std::min(edit->cursorPosition(), int(kept.size()));
        // Not an edit of the user's: setText() raises textChanged only, so this does not recurse.
        edit->setText(kept);
        edit->setCursorPosition(caret);
    }
    // Called even when the formatters undid the edit.
    if (m_options.onChange)
        m_options.onChange(kept);
}

} // namespace zt
