#include "areas/devices/CommandErrorText.h"

#include "api/ApiException.h"
#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpFailure.h"
#include "areas/devices/NotReadyDetails.h"
#include "areas/devices/texts/DeviceCommandTexts.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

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

// What the text rule reads: the failure's own message, without the address it went to. A
// device id such as "N4031" or a port in a transport message must not read as a status.
QString messageWithoutAddress(const std::exception_ptr& error)
{
    QString text;
    std::optional<HttpRequest> request;
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure& failure) {
        text = failure.message();
        request = failure.request();
    } catch (const std::exception& other) {
        text = errorMessageText(other);
    } catch (...) {
        return {};
    }
    if (request) {
        if (!request->url.isEmpty()) {
            text.remove(request->url.toString(QUrl::FullyEncoded));
            text.remove(request->url.toString(QUrl::FullyDecoded));
        }
        if (!request->path.isEmpty()) {
            text.remove(request->path);
            text.remove(QUrl::fromPercentEncoding(request->path.toUtf8()));
        }
    }
    // Whatever address is left (one the transport wrote out in its own form) goes as a whole.
    static const QRegularExpression address(QStringLiteral(R"(\S*/\S*)"));
    return text.remove(address);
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
        if (const auto* refusal = dynamic_cast<const ApiException*>(&other)) {
            if (std::optional<QString> text = command_error::byStatus(refusal->statusCode()))
                return *text;
        }
    } catch (...) {
    }
    return command_error::byText(command_error::messageWithoutAddress(error));
}

} // namespace zt
