#pragma once

#include "base/Failure.h"

namespace zt {

// Building an export file failed (the xlsx library refused a step, the PDF could not be laid
// out). Its message is "Could not export the data" in the language of the moment; its text
// form names the step and the reason.
class ObjectExportFailure : public Failure
{
public:
    ObjectExportFailure(const QString& step, const QString& reason);
};

} // namespace zt
