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
    QString labelText() const;
    // A button whose action changes its wording while it runs ("Saving...").
    void setLabel(const QString& label);

private:
    QLabel* m_label;
};

} // namespace zt
