#pragma once

#include "kit/components/Surface.h"

class QLabel;
class QLineEdit;

namespace zt {

// A labelled text input with a hint. In a group it lies bare inside a FormSection; otherwise it
// has a card of its own. A numeric one asks for the digits' keyboard and filters nothing: the
// editor reads what was typed and says what is wrong with it.
class FormTextField : public Surface
{
public:
    struct Options
    {
        bool inGroup = false;
        bool numeric = false;
    };

    FormTextField(const QString& label, const QString& hint, const QString& text, Options options,
                  QWidget* parent = nullptr);

    QLineEdit* input() const { return m_input; }
    QString label() const;

private:
    QLabel* m_label;
    QLineEdit* m_input;
};

} // namespace zt
