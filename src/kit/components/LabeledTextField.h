#pragma once

#include "kit/components/Surface.h"

class QLabel;
class QLineEdit;

namespace zt {

// A one-line text field on a near-black rounded ground, its label floating in grey above the
// white text. The field is the caller's to fill and read; a click anywhere on the ground puts
// the keyboard in it.
class LabeledTextField : public Surface
{
public:
    static constexpr int kHeight = 56;

    LabeledTextField(const QString& label, const QString& text = QString(),
                     QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QLabel* label() const { return m_label; }
    QString text() const;

private:
    QLabel* m_label;
    QLineEdit* m_field;
};

} // namespace zt
