#pragma once

#include "areas/relay/CmsEvent.h"

#include <QtCore/QString>

namespace zt {

// One record read back from a receiver's queue.
struct SpooledEvent
{
    // The record's file name without ".json"; remove() takes it.
    QString recordId;
    CmsEvent event;

    bool operator==(const SpooledEvent&) const = default;
};

} // namespace zt
