#include "areas/devices/CommandErrorText.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpFailure.h"
#include "areas/devices/NotReadyDetails.h"
#include "areas/devices/texts/DeviceCommandTexts.h"

#include <optional>

namespace zt {

namespace command_error {

std::optional<QString> byStatus(int status)
{
    if (status == 401)
        return DeviceCommandTexts::sessionExpired();
    if (status == 403)
        return DeviceCommandTexts::noRights();
    if (status == 404)
        return DeviceCommandTexts::notFound();
    if (status >= 500)
        return DeviceCommandTexts::serverError();
    return std::nullopt;
}

std::optional<QString> ofHttpFailure(const HttpFailure& failure)
{
    if (failure.response()) {
        if (std::optional<QString> text = byStatus(failure.response()->status))
            return text;
    }
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::receiveTimeout:
    case HttpFailureKind::connectionError:
        return DeviceCommandTexts::connectionError();
    default:
        return std::nullopt;
    }
}

QString byText(const QString& text)
{
    if (text.contains(QStringLiteral("401")))
        return DeviceCommandTexts::sessionExpired();
    if (text.contains(QStringLiteral("403")))
        return DeviceCommandTexts::noRights();
    if (text.contains(QStringLiteral("404")))
        return DeviceCommandTexts::notFound();
    if (text.contains(QStringLiteral("500")))
        return DeviceCommandTexts::serverError();
    return DeviceCommandTexts::couldNotExecute();
}

} // namespace command_error

QString describeCommandError(const std::exception_ptr& error)
{
    if (!error)
        return DeviceCommandTexts::couldNotExecute();
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure& failure) {
        // A device that was not ready says which of its zones or groups held it back.
        if (std::optional<NotReadyDetails> details = parseNotReadyDetails(failure))
            return describeNotReady(*details);
        if (std::optional<QString> text = command_error::ofHttpFailure(failure))
            return *text;
    } catch (const std::exception& other) {
        if (std::optional<NotReadyDetails> details = parseNotReadyDetails(other))
            return describeNotReady(*details);
    } catch (...) {
    }
    return command_error::byText(errorTextForm(error));
}

} // namespace zt
