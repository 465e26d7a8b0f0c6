#include "areas/relay/engine/CodeRules.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "areas/journal/EventCodeInfo.h"
#include "areas/journal/JournalRepository.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/engine/EngineAccess.h"
#include "areas/relay/engine/EngineSteps.h"
#include "areas/relay/store/RelayStoreProviders.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/translation/CidCodeSuggester.h"
#include "areas/relay/translation/KnownEventCodes.h"

#include <exception>
#include <utility>

namespace zt {

CodeRules::CodeRules(RelayController& engine, EngineAccess& access, std::shared_ptr<bool> alive)
    : m_engine(engine), m_access(access), m_alive(std::move(alive))
{
}

QFuture<void> CodeRules::saveTable(const QString& receiverId, const ReceiverCodeTable& table)
{
    if (m_engine.isDisposed())
        return readyFuture();
    // Before anything waits: a change made right after this one builds on it.
    m_access.publish(
        m_engine.state().copyWith([&](RelayState& s) { s.codeTables.insert(receiverId, table); }));
    // A write that does not reach the disk keeps the table for this run; the store logs it.
    m_engine.codeTableStoreFor(receiverId).save(table);
    // As the list stands after the save, so that the receiver goes out in its latest form.
    const std::optional<ReceiverConfig> receiver = m_engine.state().receiverById(receiverId);
    if (!receiver)
        return readyFuture();
    // The server save shows its own failures in the state; the table is kept here either way.
    return m_engine.saveReceiverOnServer(*receiver).then([](QFuture<void>) {});
}

QFuture<void> CodeRules::setRule(const QString& receiverId, const QString& eventCode,
                                 const CidCodeRule& rule)
{
    return saveTable(receiverId,
                     m_engine.state().codeTableFor(receiverId).withOverride(eventCode, rule));
}

QFuture<void> CodeRules::resetRule(const QString& receiverId, const QString& eventCode)
{
    return saveTable(receiverId,
                     m_engine.state().codeTableFor(receiverId).withoutOverride(eventCode));
}

QFuture<void> CodeRules::setFallback(const QString& receiverId,
                                     const std::optional<CidCodeRule>& rule)
{
    return saveTable(receiverId, m_engine.state().codeTableFor(receiverId).withFallback(rule));
}

std::optional<CidSuggestion> CodeRules::suggestionFor(const QString& receiverId,
                                                      const QString& eventCode) const
{
    const RelayState& state = m_engine.state();
    // Looked up as written; the suggester trims and upper-cases for itself. So " power_lost"
    // has no rule of its own and is offered POWER_LOST's.
    if (state.codeTableFor(receiverId).effectiveRuleFor(eventCode))
        return std::nullopt;
    return CidCodeSuggester::suggest(eventCode,
                                     catalogueSeverityOf(state.codeCatalogue, eventCode));
}

QStringList CodeRules::codesWithoutRule(const QString& receiverId) const
{
    const RelayState& state = m_engine.state();
    const ReceiverCodeTable& table = state.codeTableFor(receiverId);
    const QHash<QString, QString> severities = catalogueSeverities(state.codeCatalogue);
    QStringList codes;
    for (const QString& code : allKnownEventCodes(state)) {
        if (table.effectiveRuleFor(code))
            continue;
        if (CidCodeSuggester::suggest(code, severities.value(code)))
            codes.append(code);
    }
    return codes;
}

QFuture<void> CodeRules::acceptSuggestion(const QString& receiverId, const QString& eventCode)
{
    const std::optional<CidSuggestion> suggestion = suggestionFor(receiverId, eventCode);
    if (!suggestion)
        return readyFuture();
    return setRule(receiverId, eventCode, suggestion->rule);
}

QFuture<void> CodeRules::acceptAllSuggestions(const QString& receiverId)
{
    const RelayState& state = m_engine.state();
    ReceiverCodeTable table = state.codeTableFor(receiverId);
    const QHash<QString, QString> severities = catalogueSeverities(state.codeCatalogue);
    for (const QString& code : codesWithoutRule(receiverId)) {
        const std::optional<CidSuggestion> suggestion =
            CidCodeSuggester::suggest(code, severities.value(code));
        if (suggestion)
            table = table.withOverride(code, suggestion->rule);
    }
    return saveTable(receiverId, table);
}

QFuture<void> CodeRules::refreshCatalogue()
{
    if (m_engine.isDisposed())
        return readyFuture();
    // Two answers racing each other would leave whichever came last, and the first to end
    // would clear catalogueLoading while the other still runs.
    if (!m_catalogueRefresh.isFinished())
        return m_catalogueRefresh;
    m_access.publish(m_engine.state().copyWith([](RelayState& s) {
        s.catalogueLoading = true;
        s.startError.reset();
    }));

    QFuture<QList<EventCodeInfo>> fetched = EngineSteps::called<QList<EventCodeInfo>>([this] {
        return m_access.scope().read(journalRepositoryProvider).fetchEventCodeDictionary();
    });
    m_catalogueRefresh =
        fetched.then(guardedBy(m_alive, [this](QFuture<QList<EventCodeInfo>> done) {
            if (m_engine.isDisposed())
                return;
            try {
                QList<CidCatalogEntry> catalogue;
                for (const EventCodeInfo& item : done.result()) {
                    if (!item.code.isEmpty())
                        catalogue.append(CidCatalogEntry{item.code, item.label, item.severity});
                }
                // A write that does not reach the disk keeps the catalogue for this run; the
                // store logs it.
                m_access.scope().read(cidCatalogStoreProvider).saveCatalogue(catalogue);
                m_access.publish(m_engine.state().copyWith([&](RelayState& s) {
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
            m_access.publish(m_engine.state().copyWith([](RelayState& s) {
                s.catalogueLoading = false;
                s.startError = RelayTexts::codeCatalogueUnavailable();
            }));
        }));
    return m_catalogueRefresh;
}

} // namespace zt
