#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the note dialog gives back: the text trimmed and never empty, the end of validity when
// the note is to have one, and the automatic deletion, never set without an end.
struct ObjectNoteDraft
{
    QString text;
    std::optional<QDateTime> expiresAt;
    bool autoDelete = false;
    // The microseconds of an end kept from the note as it came (ObjectNote).
    int expiresAtMicroseconds = 0;

    ZT_VALUE(ObjectNoteDraft, text, expiresAt, autoDelete, expiresAtMicroseconds);
};

} // namespace zt
