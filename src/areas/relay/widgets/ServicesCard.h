#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>

namespace zt {

// A card that stacks its rows with a thin divider between two rows.
class ServicesCard : public Surface
{
public:
    explicit ServicesCard(const QList<QWidget*>& rows, QWidget* parent = nullptr);
};

} // namespace zt
