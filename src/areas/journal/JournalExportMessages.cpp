/*
 * Picks the text for a failed journal export and recognises an access denial in such a text later.
 * The first function sorts the failure by its type; the second sees only the finished message, so
 * the two must agree on the denial texts.
 */
#include "areas/journal/JournalExportMessages.h"

#include "api/envelope/RequestErrorText.h"
#include "api/http/HttpFailure.h"
#include "app/platform/ExportFileWriter.h"
#include "areas/journal/texts/JournalTexts.h"
#include "l10n/texts/MessageTexts.h"

namespace zt {

namespace {

// Kept in lower case, because it is looked for in lower-cased text.
const QString kDeniedWord = QStringLiteral("нет доступа");

bool saysAccessDenied(const QString& text)
{
    const QString lower = text.toLower();
    return lower.contains(kDeniedWord) ||
           lower.contains(MessageTexts::journalExportDenied().toLower());
}

} // namespace

QString journalExportFailureText(const std::exception_ptr& failure)
{
    // Handlers are tried from top to bottom, so their order decides the text. A null pointer skips
    // the rethrow and gets the general text at the end.
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const ExportFileFailure&) {
        return JournalTexts::exportFileNotSaved();
    } catch (const HttpFailure& error) {
        if (error.status() == 403)
            return MessageTexts::journalExportDenied();
        return describeRequestError(error, JournalTexts::exportFailed());
    } catch (const Failure& error) {
        if (saysAccessDenied(error.message()) || saysAccessDenied(error.toString()))
            return MessageTexts::journalExportDenied();
    } catch (const std::exception& error) {
        if (saysAccessDenied(QString::fromUtf8(error.what())))
            return MessageTexts::journalExportDenied();
    } catch (...) {
    }
    return JournalTexts::exportFailed();
}

bool isJournalExportDenial(const QString& message)
{
    // The first two comparisons want the whole message, while the last finds the phrase inside a
    // longer one.
    return message == MessageTexts::journalExportDenied() ||
           message == MessageTexts::requestForbidden() || message.toLower().contains(kDeniedWord);
}

} // namespace zt
