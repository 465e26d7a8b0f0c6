/*
 * Picks the text for a failed save by searching the error's text form; the two overloads differ
 * only in the error they take and share one search.
 */
#include "api/envelope/SaveErrorText.h"

#include "api/envelope/ErrorTextForm.h"
#include "l10n/texts/MessageTexts.h"

namespace zt {

namespace {

QString saveErrorFor(const QString& textForm)
{
    if (textForm.contains(QLatin1String("401")))
        return MessageTexts::saveSessionInvalid();
    if (textForm.contains(QLatin1String("403")))
        return MessageTexts::saveForbidden();
    if (textForm.contains(QLatin1String("404")))
        return MessageTexts::saveNotFound();
    if (textForm.contains(QLatin1String("500")))
        return MessageTexts::saveServerError();
    // A 503 ends here too, since only the digits 500 lead to the server error text.
    return MessageTexts::saveFailed();
}

} // namespace

QString describeSaveError(const std::exception& error)
{
    return saveErrorFor(errorTextForm(error));
}

QString describeSaveError(const std::exception_ptr& error)
{
    return saveErrorFor(errorTextForm(error));
}

} // namespace zt
