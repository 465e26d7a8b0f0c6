#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// What the deletion dialog answers when the operator confirms.
struct DeleteObjectChoice
{
    // Erased at once rather than kept in the bin.
    bool hard = false;
    // A factory reset goes to the device.
    bool wipeDevice = true;
    // As typed, not trimmed; the request trims it and leaves it out when blank.
    QString reason;

    ZT_VALUE(DeleteObjectChoice, hard, wipeDevice, reason);
};

// What the operator types to confirm: the object's number, trimmed, else its device id, trimmed.
QString deleteConfirmationValue(const QString& number, const QString& deviceId);

// The typed text, trimmed, is not empty and is the value exactly: letter case, and invisible
// characters such as a zero-width space or a direction mark, make it another text.
bool deleteConfirmationMatches(const QString& typed, const QString& value);

// The longest reason the dialog takes.
inline constexpr int kDeleteReasonMaxChars = 500;

// A reason as the one-line field keeps it: every line break becomes a blank, and it is cut to
// kDeleteReasonMaxChars.
QString deleteReasonAsOneLine(const QString& text);

} // namespace zt
