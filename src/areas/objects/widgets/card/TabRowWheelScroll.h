#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>

class QScrollArea;

namespace zt {

// The offset a wheel turn moves a sideways row to: the larger of the two deltas (the vertical one
// on a tie) added to the offset, kept within the row's extents.
int sidewaysWheelOffset(int offset, QPoint delta, int minimum, int maximum);

// Lets a mouse wheel scroll a row of tabs sideways: a wheel without a horizontal axis would
// otherwise leave the tabs past the window's edge out of reach. Installed on the row's viewport;
// while the row has no scroll area attached, it lets every wheel pass.
class TabRowWheelScroll : public QObject
{
public:
    explicit TabRowWheelScroll(QScrollArea* row);

    void detach() { m_row = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QScrollArea> m_row;
};

} // namespace zt
