#pragma once

#include "areas/objects/MonitoredObjectType.h"

#include <QtCore/QMetaType>

// The kind of an object as a column of data-driven tests, declared once for every test of the
// objects' bundles.
Q_DECLARE_METATYPE(zt::MonitoredObjectType)
