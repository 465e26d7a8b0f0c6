#include "areas/relay/RelayController.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/journal/EventCodeInfo.h"
#include "areas/journal/JournalRepository.h"
#include "areas/relay/store/RelayStoreProviders.h"
#include "areas/relay/translation/CidCodeSuggester.h"
#include "areas/relay/translation/KnownEventCodes.h"
#include "l10n/texts/RelayTexts.h"

#include <exception>

namespace zt {

QFuture<void> RelayController::saveCodeTable(const QString& receiverId,
                                             const ReceiverCodeTable& table)
{
    if (isDisposed())
        return readyFuture();
    // Before anything waits: a change made right after this one builds on it.
    setState(state().copyWith([&](RelayState& s) { s.codeTables.insert(receiverId, table); }));
    // A write that does not reach the disk keeps the table for this run; the store logs it.
    codeTableStoreFor(receiverId).save(table);
    // As the list stands after the save, so that the receiver goes out in its latest form.
    const std::optional<ReceiverConfig> receiver = receiverById(receiverId);
    if (!receiver)
        return readyFuture();
    // The push shows its own failures in the state; the table is kept here either way.
    return saveReceiverOnServer(*receiver).then([](QFuture<void>) {});
}

QFuture<void> RelayController::setCodeRule(const QString& receiverId, const QString& eventCode,
                                           const CidCodeRule& rule)
{
    return saveCodeTable(receiverId,
                         state().codeTableFor(receiverId).withOverride(eventCode, rule));
}

QFuture<void> RelayController::resetCodeRule(const QString& receiverId, const QString& eventCode)
{
    return saveCodeTable(receiverId, state().codeTableFor(receiverId).withoutOverride(eventCode));
}

QFuture<void> RelayController::setFallbackRule(const QString& receiverId,
                                               const std::optional<CidCodeRule>& rule)
{
    return saveCodeTable(receiverId, state().codeTableFor(receiverId).withFallback(rule));
}

std::optional<CidSuggestion> RelayController::ruleSuggestionFor(const QString& receiverId,
                                                                const QString& eventCode) const
{
    // Looked up as written; the suggester trims and upper-cases for itself. So " power_lost"
    // has no rule of its own and is offered POWER_LOST's.
    if (state().codeTableFor(receiverId).effectiveRuleFor(eventCode))
        return std::nullopt;
    return CidCodeSuggester::suggest(eventCode,
                                     catalogueSeverityOf(state().codeCatalogue, eventCode));
}

QStringList RelayController::codesWithoutRule(const QString& receiverId) const
{
    const ReceiverCodeTable& table = state().codeTableFor(receiverId);
    QStringList codes;
    for (const QString& code : allKnownEventCodes(state())) {
        if (table.effectiveRuleFor(code))
            continue;
        if (CidCodeSuggester::suggest(code, catalogueSeverityOf(state().codeCatalogue, code)))
            codes.append(code);
    }
    return codes;
}

QFuture<void> RelayController::acceptSuggestion(const QString& receiverId, const QString& eventCode)
{
    const std::optional<CidSuggestion> suggestion = ruleSuggestionFor(receiverId, eventCode);
    if (!suggestion)
        return readyFuture();
    return setCodeRule(receiverId, eventCode, suggestion->rule);
}

QFuture<void> RelayController::acceptAllSuggestions(const QString& receiverId)
{
    ReceiverCodeTable table = state().codeTableFor(receiverId);
    for (const QString& code : codesWithoutRule(receiverId)) {
        const std::optional<CidSuggestion> suggestion =
            CidCodeSuggester::suggest(code, catalogueSeverityOf(state().codeCatalogue, code));
        if (suggestion)
            table = table.withOverride(code, suggestion->rule);
    }
    return saveCodeTable(receiverId, table);
}

QFuture<void> RelayController::refreshCodeCatalogue()
{
    if (isDisposed())
        return readyFuture();
    // Two answers racing each other would leave whichever came last, and the first to end
    // would clear catalogueLoading while the other still runs.
    if (!m_catalogueRefresh.isFinished())
        return m_catalogueRefresh;
    setState(state().copyWith([](RelayState& s) {
        s.catalogueLoading = true;
        s.startError.reset();
    }));

    QFuture<QList<EventCodeInfo>> fetched;
    try {
        fetched = ref().read(journalRepositoryProvider).fetchEventCodeDictionary();
    } catch (...) {
        fetched = failedFuture<QList<EventCodeInfo>>(std::current_exception());
    }
    m_catalogueRefresh =
        fetched.then(guardedBy(m_alive, [this](QFuture<QList<EventCodeInfo>> done) {
            if (isDisposed())
                return;
            try {
                QList<CidCatalogEntry> catalogue;
                for (const EventCodeInfo& item : done.result()) {
                    if (!item.code.isEmpty())
                        catalogue.append(CidCatalogEntry{item.code, item.label, item.severity});
                }
                // A write that does not reach the disk keeps the catalogue for this run; the
                // store logs it.
                ref().read(cidCatalogStoreProvider).saveCatalogue(catalogue);
                setState(state().copyWith([&](RelayState& s) {
                    s.catalogueLoading = false;
                    s.codeCatalogue = catalogue;
                }));
                appLogger().info(QStringLiteral("Справочник кодов событий обновлён: ") +
                                 QString::number(catalogue.size()));
                return;
            } catch (...) {
                appLogger().warning(QStringLiteral("Не удалось загрузить справочник кодов: ") +
                                    loggedErrorText(std::current_exception()));
            }
            setState(state().copyWith([](RelayState& s) {
                s.catalogueLoading = false;
                s.startError = RelayTexts::codeCatalogueUnavailable();
            }));
        }));
    return m_catalogueRefresh;
}

} // namespace zt
