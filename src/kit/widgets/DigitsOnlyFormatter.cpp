/*
 * Filters a line edit's text down to its digits as it is edited instead of refusing the edit. The
 * validator, its fixup and the setup of a field share one filter, so typed and preset text meet
 * the same rule.
 */
#include "kit/widgets/DigitsOnlyFormatter.h"

#include "base/DigitsOnly.h"

#include <QtWidgets/QLineEdit>

namespace zt {

DigitsOnlyFormatter::DigitsOnlyFormatter(QObject* parent) : QValidator(parent) {}

QValidator::State DigitsOnlyFormatter::validate(QString& input, int& pos) const
{
    const QString digits = digitsOnly(input);
    if (digits.size() != input.size()) {
        // Counted before input is overwritten: in "1 2a3" with the caret at 4, the text to its
        // left keeps "12", so the caret lands at 2.
        pos = int(digitsOnly(input.left(pos)).size());
        input = digits;
    }
    return Acceptable;
}

void DigitsOnlyFormatter::fixup(QString& input) const
{
    input = digitsOnly(input);
}

void DigitsOnlyFormatter::applyTo(QLineEdit* field)
{
    field->setValidator(new DigitsOnlyFormatter(field));
    field->setInputMethodHints(field->inputMethodHints() | Qt::ImhDigitsOnly);
    // A text set from outside passes the rule too.
    field->setText(digitsOnly(field->text()));
}

} // namespace zt
