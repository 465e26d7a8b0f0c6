#pragma once

#include <QtWidgets/QScrollArea>

namespace zt {

// A scroll area of a dialog that asks for the whole height of its body, so that the card takes
// all of it and scrolls only where the window cuts it. Its body lies on the card's own ground and
// its bar is the console's slim one; the body is measured beside that bar, so that it fits whole
// whether the bar shows or not.
class WholeBodyScroll : public QScrollArea
{
public:
    explicit WholeBodyScroll(QWidget* body, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
};

} // namespace zt
