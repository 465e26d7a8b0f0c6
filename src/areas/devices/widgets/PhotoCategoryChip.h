#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A photo category to choose: the label in accent on an accent tint when chosen, grey on the
// page colour otherwise.
class PhotoCategoryChip : public Surface
{
public:
    PhotoCategoryChip(const QString& label, bool selected, std::function<void()> onTap,
                      QWidget* parent = nullptr);

    QColor labelColour() const;
    bool isSelected() const { return m_selected; }

private:
    QLabel* m_label;
    bool m_selected;
};

} // namespace zt
