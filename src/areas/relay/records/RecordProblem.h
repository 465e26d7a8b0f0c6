#pragma once

#include "base/Enumeration.h"

namespace zt {

// What is wrong with one field of a stored record: a required key is absent, or the value has a
// JSON type the field cannot take, or a number does not fit the field.
ZT_ENUM(RecordProblem, missing, notText, notNumber, notBool, notDate, notList, outOfRange,
        notObject)

} // namespace zt
