#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class DialogActionButton : public Surface
{
public:
    static constexpr int kHeight = 52;
    DialogActionButton(const QString& label, std::function<void()> onPress, bool primary,
                       QWidget* parent = nullptr);
    QColor labelColour() const;
    QString text() const;
    // A button whose words follow its state ("Save", then "Saving...").
    void setText(const QString& label);
    // A button of its own colour, such as a red "Delete".
    void setLabelColour(const QColor& colour);

private:
    QLabel* m_label;
};

} // namespace zt
