#pragma once

#include "api/http/HttpResponse.h"
#include "base/Failure.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>

namespace zt {

// The two company-wide switches of the installation engineers' mobile application.
struct InstallerSettings
{
    bool allObjectsAccess = false;
    bool searchByDeviceId = false;

    ZT_VALUE(InstallerSettings, allObjectsAccess, searchByDeviceId);
};

// Each flag is set only by the JSON true: a "true" text, a 1 or a null read false.
InstallerSettings readInstallerSettings(const QJsonObject& data);

// A refused or empty answer of "company/installer-settings". Its message reaches the log only:
// the page says that the setting could not be saved or loaded.
class InstallerSettingsException : public Failure
{
public:
    explicit InstallerSettingsException(const QString& message);
};

// The "data" object of an answer of "company/installer-settings". An answer outside 2xx, or one
// whose "code" is present and not 0, logs one warning line and throws with the rights text for
// a 403, else with the status; an answer without a "data" object throws with the empty-answer
// text.
QJsonObject unwrapInstallerSettingsResponse(const HttpResponse& response);

} // namespace zt
