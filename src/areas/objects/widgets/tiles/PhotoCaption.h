#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class LineClampedText;

// The band along the bottom of a photo tile, black at 62 %: the name ("—" without one) in bold
// white on one line cut with an ellipsis, and below it, when there is one, the category label in
// grey. It takes no taps: the tile under it does.
class PhotoCaption : public Surface
{
public:
    // An empty category label leaves its line out.
    PhotoCaption(const QString& name, const QString& categoryLabel, QWidget* parent = nullptr);

    QString nameText() const;
    // Null without a category label.
    QLabel* categoryLabel() const { return m_category; }
    // The band's height at the tile's width.
    int bandHeight(int width) const;
    // Along the bottom of the parent, at its whole width, over its other children.
    void placeAtBottom();

private:
    LineClampedText* m_name;
    QLabel* m_category = nullptr;
};

} // namespace zt
