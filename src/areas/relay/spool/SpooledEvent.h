#pragma once

#include "areas/relay/model/CmsEvent.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// One record read back from a receiver's queue.
struct SpooledEvent
{
    // The record's file name without ".json"; remove() takes it.
    QString recordId;
    CmsEvent event;
    // The SIA DC-09 sequence it was first sent under; none until then, and in records written
    // before numbers were kept.
    std::optional<int> sequence;

    bool operator==(const SpooledEvent&) const = default;
};

} // namespace zt
