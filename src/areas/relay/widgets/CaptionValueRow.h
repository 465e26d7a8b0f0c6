#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A row of the object's services card: a caption in grey over a value in its colour, both
// words from outside cut to their room. With a tap action the whole row takes a tap, Space and
// Enter, and shows an arrow.
class CaptionValueRow : public Surface
{
public:
    CaptionValueRow(const QString& caption, const QString& value, const QColor& valueColour,
                    std::function<void()> onTap, QWidget* parent);

    QString caption() const;
    QString value() const;
    QColor valueColour() const;
    bool hasArrow() const { return m_arrow; }

private:
    QLabel* m_caption;
    QLabel* m_value;
    bool m_arrow;
};

} // namespace zt
