/*
 * Hands the base Failure the translated message along with the step and the reason.
 */
#include "areas/objects/export/ObjectExportFailure.h"

#include "areas/objects/texts/ObjectExportTexts.h"

namespace zt {

ObjectExportFailure::ObjectExportFailure(const QString& step, const QString& reason)
    : Failure("ObjectExportFailure", step, ObjectExportTexts::failed(), reason)
{
}

} // namespace zt
