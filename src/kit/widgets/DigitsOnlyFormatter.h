#pragma once

#include <QtGui/QValidator>

class QLineEdit;

namespace zt {

// The input rule of every digits-only field: whatever an edit brings (typed, pasted, committed
// by an input method), only its ASCII digits stay, and the caret keeps its place among them. A
// validator that refused the edit would throw a pasted "1 2a3" away whole; this one keeps
// "123".
class DigitsOnlyFormatter : public QValidator
{
public:
    explicit DigitsOnlyFormatter(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // Puts a new formatter on the field, which owns it, and a digits keyboard where one is
    // offered.
    static void applyTo(QLineEdit* field);
};

} // namespace zt
