#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// One tab of the object card's tab row: its label at 13 with 14 on every side; the chosen one
// white and semi-bold over a 2 px accent line, the others white at 60 % without a line.
class ObjectCardTabButton : public Surface
{
public:
    static constexpr int kInset = 14;
    static constexpr int kLineHeight = 2;

    ObjectCardTabButton(const QString& label, bool selected, std::function<void()> onTap,
                        QWidget* parent = nullptr);

    QString labelText() const;
    bool isSelected() const { return m_selected; }
    QColor labelColour() const;

private:
    bool m_selected;
    QLabel* m_label;
};

} // namespace zt
