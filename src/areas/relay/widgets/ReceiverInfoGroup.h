#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>

namespace zt {

class ReceiverInfoRow;

// Rows of the receiver settings that belong together, in one card with a line between each two.
class ReceiverInfoGroup : public Surface
{
public:
    // The rows, made with inGroup, become the group's.
    explicit ReceiverInfoGroup(const QList<ReceiverInfoRow*>& rows, QWidget* parent = nullptr);

    const QList<ReceiverInfoRow*>& rows() const { return m_rows; }

private:
    QList<ReceiverInfoRow*> m_rows;
};

} // namespace zt
