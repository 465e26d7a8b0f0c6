/*
 * Reads the OPV setting from JSON, keeps its cutoff in range and tells whether the edits differ
 * from the mirror. Absent or null fields keep their defaults, while wrong kinds throw for all but
 * the time.
 */
#include "areas/devices/settings/OpvRestoreState.h"

#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

#include <algorithm>

namespace zt {

int clampCutoffMinutes(qint64 minutes)
{
    // Clamped as 64 bits before narrowing, so 4294967297 becomes 255 instead of wrapping to 1.
    return int(std::clamp<qint64>(minutes, 0, 255));
}

OpvRestoreSetting readOpvRestoreSetting(const QJsonObject& setting)
{
    OpvRestoreSetting read;
    const QJsonValue restore = setting.value(QStringLiteral("restore"));
    // A text such as "true" is not converted but throws.
    if (restore.isBool())
        read.restore = restore.toBool();
    else if (!restore.isUndefined() && !restore.isNull())
        throw JsonShapeFailure(QStringLiteral("restore"));
    const QJsonValue cutoff = setting.value(QStringLiteral("cutoffMinutes"));
    if (cutoff.isDouble())
        read.cutoffMinutes = clampCutoffMinutes(looseInt(cutoff).value_or(0));
    else if (!cutoff.isUndefined() && !cutoff.isNull())
        throw JsonShapeFailure(QStringLiteral("cutoffMinutes"));
    const QJsonValue by = setting.value(QStringLiteral("updatedBy"));
    if (by.isString())
        read.updatedBy = by.toString();
    else if (!by.isUndefined() && !by.isNull())
        throw JsonShapeFailure(QStringLiteral("updatedBy"));
    const QJsonValue at = setting.value(QStringLiteral("updatedAt"));
    // The time alone never throws for its kind: a number here just leaves it empty.
    if (at.isString())
        read.updatedAt = parseIsoDateTime(at.toString());
    return read;
}

QString OpvRestoreSetting::toString() const
{
    return TextForm(*this).str();
}

bool OpvRestoreState::isDirty() const
{
    // Testing applied first guards the reads after it. The update time and author are not
    // compared.
    return applied && (restore != applied->restore || cutoffMinutes != applied->cutoffMinutes);
}

QString OpvRestoreState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
