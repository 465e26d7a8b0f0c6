#pragma once

// The ordered JSON writer serves every area's request bodies from the api layer now.
#include "api/http/OrderedJson.h"
