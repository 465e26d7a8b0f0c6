#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// One Contact ID event an operator composed by hand to try a receiver: what the test event
// dialog answers and RelayController::sendTestEvent takes.
struct TestEventRequest
{
    // Trimmed, never empty.
    QString objectNumber;
    // 0 to 999.
    int code = 0;
    // R rather than E.
    bool restore = false;
    // Any whole number: the frame encoders keep what fits.
    int partition = 0;
    int zone = 0;

    static constexpr int maxCode = 999;

    // The request the dialog's fields give as typed, or none while it cannot be sent: the
    // trimmed code must read as a whole number from 0 to 999 and the trimmed object number must
    // not be empty. A partition or zone that does not read as a whole number is 0.
    static std::optional<TestEventRequest> fromTyped(const QString& objectNumber,
                                                     const QString& code, const QString& partition,
                                                     const QString& zone, bool restore);

    ZT_VALUE(TestEventRequest, objectNumber, code, restore, partition, zone);
};

} // namespace zt
