/*
 * Reads the few values the page shows straight from the service's JSON objects, and turns a failed
 * call into a text for the user. The readers of an operator fall back from one key to the next and
 * end at its id. A failure is rethrown to learn its type, logged with a common prefix, and given a
 * text by its HTTP status; a failure without a status gets the general text.
 */
#include "areas/company/readonly/ReadonlyOperator.h"

#include "api/envelope/JsonReaders.h"
#include "api/http/HttpFailure.h"
#include "app/log/AppLogger.h"
#include "areas/company/texts/ReadonlyAccessTexts.h"
#include "base/TextForm.h"

namespace zt {

QString GrantedObject::toString() const
{
    return TextForm(*this).str();
}

QString AccessGrant::toString() const
{
    return TextForm(*this).str();
}

QString operatorIdOf(const QJsonObject& entry)
{
    return json::text(entry, {"id", "userId"});
}

QString readonlyOperatorDisplayName(const QJsonObject& entry)
{
    QStringList parts;
    // Each part is trimmed before the blank test, so a last name " Smith " with a first name of
    // blanks gives "Smith" without a stray space.
    for (const char* key : {"lastName", "firstName"}) {
        const QString part = json::text(entry, key).trimmed();
        if (!part.isEmpty())
            parts << part;
    }
    if (!parts.isEmpty())
        return parts.join(u' ');
    // A blank e-mail names nobody: the id does then, so that no row is left without a name.
    const QString email = json::text(entry, "email").trimmed();
    return email.isEmpty() ? operatorIdOf(entry) : email;
}

GrantedObject parseGrantedObject(const QJsonObject& map)
{
    // toBool(false) falls back to false for a missing key and for a value that is no JSON boolean,
    // so the text "true" or the number 1 grants no incident handling.
    return {json::text(map, "objectNumber"),
            map.value(QLatin1String("canProcessIncidents")).toBool(false)};
}

namespace readonlyerrors {

QString textForStatus(int status)
{
    switch (status) {
    case 400:
        return ReadonlyAccessTexts::status400();
    case 401:
        return ReadonlyAccessTexts::status401();
    case 403:
        return ReadonlyAccessTexts::status403();
    case 404:
        return ReadonlyAccessTexts::status404();
    case 409:
        return ReadonlyAccessTexts::status409();
    default:
        return ReadonlyAccessTexts::otherFailure();
    }
}

} // namespace readonlyerrors

QString readOnlyOperatorErrorText(std::exception_ptr failure)
{
    // The pointer must hold an exception, as rethrowing a null one is undefined. Only the first
    // handler has a status to choose by; the others log and fall through to the general text after
    // the block.
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        appLogger().warning(QStringLiteral("[readonly-access] ") + http.toString());
        // A refusal inside a 200 answer, like any status without a text, gets the general one.
        return readonlyerrors::textForStatus(http.status());
    } catch (const Failure& other) {
        appLogger().warning(QStringLiteral("[readonly-access] ") + other.toString());
    } catch (const std::exception& other) {
        appLogger().warning(QStringLiteral("[readonly-access] ") + QString::fromUtf8(other.what()));
    } catch (...) {
        appLogger().warning(QStringLiteral("[readonly-access] unknown failure"));
    }
    return ReadonlyAccessTexts::otherFailure();
}

} // namespace zt
