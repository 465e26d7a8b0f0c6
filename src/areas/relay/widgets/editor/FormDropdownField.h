#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <functional>

class QComboBox;
class QLabel;

namespace zt {

// A labelled dropdown over a fixed list of choices, on a card of its own. Picking a choice, with
// the mouse or the keyboard, calls the change action with its value; showing a value does not.
class FormDropdownField : public Surface
{
public:
    struct Choice
    {
        QString label;
        QVariant value;
    };

    FormDropdownField(const QString& label, const QList<Choice>& choices,
                      std::function<void(const QVariant&)> onChange, QWidget* parent = nullptr);

    // Selects the choice of that value; a value that is none of them selects nothing and shows
    // its own text instead, so that a stored value the list lacks stays as it is.
    void showValue(const QVariant& value, const QString& textWhenNotAChoice);

    QComboBox* box() const { return m_box; }
    QString label() const;

private:
    QLabel* m_label;
    QComboBox* m_box;
};

} // namespace zt
