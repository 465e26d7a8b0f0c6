#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

class ProviderScope;
struct AppBanner;

// The one receiver of the alerts channel's decoded messages: calls the handlers of the areas by
// the message's "type". The handlers read the notifiers of the scope as they are at the moment of
// the message and are not awaited. An unknown type changes nothing.
void dispatchAlertsMessage(ProviderScope& scope, const QJsonObject& message,
                           const QString& messageKey);

// Modal, ten seconds; each message gets its own, by its key. The server's text is not shown.
AppBanner serverErrorBanner(const QString& messageKey);
// Quiet, seven seconds: the device id and code (when sent) around the fixed sentence.
AppBanner deviceErrorBanner(const QJsonObject& message, const QString& messageKey);

inline constexpr int serverErrorBannerMs = 10000;
inline constexpr int deviceErrorBannerMs = 7000;

// A journal entry of sleep mode: its "eventCode", else its "code", begins with "SLEEP_MODE" in
// any case.
bool isSleepModeJournalEntry(const QJsonObject& message);

} // namespace zt
