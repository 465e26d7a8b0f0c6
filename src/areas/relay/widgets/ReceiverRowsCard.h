#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>

namespace zt {

// The card in which an object's card shows, per outside receiver, how the object is forwarded:
// the rows one under another at the card's width, a thin divider between two rows and none
// before the first or after the last, all clipped to the card's rounded corners.
class ReceiverRowsCard : public Surface
{
public:
    static constexpr int kRadius = 10;

    // The card takes the rows.
    explicit ReceiverRowsCard(const QList<QWidget*>& rows, QWidget* parent = nullptr);

    const QList<QWidget*>& dividers() const { return m_dividers; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> m_dividers;
};

} // namespace zt
