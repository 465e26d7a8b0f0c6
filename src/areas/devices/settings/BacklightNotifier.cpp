/*
 * Loads and writes one device's backlight and publishes each step as a change of state for the
 * panel. Every write passes through saveBacklight(), which raises the saving flag and, once
 * answered or failed, starts a cooldown; while either flag is up it drops further changes. Colour
 * choices call it directly, whereas slider moves go through a timer that restarts with each move
 * and waits again while a write is out or cooling down. What the service answers, not what was
 * asked for, becomes the stored setting.
 */
#include "areas/devices/settings/BacklightNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpResponse.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/texts/BacklightTexts.h"
#include "areas/devices/texts/DeviceSettingsTexts.h"
#include "base/TextForm.h"

#include <algorithm>

namespace zt {

const NotifierFamily<BacklightNotifier, QString> backlightProvider{"backlightProvider",
                                                                   SessionScope{137}};

QString BacklightState::toString() const
{
    return TextForm(*this).str();
}

// Only the id is filled in; the loading flag is true by default, so the panel starts out as
// loading.
BacklightState BacklightNotifier::initialState() const
{
    BacklightState first;
    first.deviceId = deviceId();
    return first;
}

void BacklightNotifier::firstLoad()
{
    // Registers the hook once, however often firstLoad() runs.
    if (!m_disposeHooked) {
        m_disposeHooked = true;
        // A pending brightness is not sent once the panel's notifier has gone.
        ref().onDispose([this] { stopTimers(); });
    }
    loadBacklight();
}

// Both timer callbacks capture this, so neither may outlive the notifier.
void BacklightNotifier::stopTimers()
{
    m_brightnessTimer.reset();
    m_cooldownTimer.reset();
}

QFuture<void> BacklightNotifier::loadBacklight()
{
    // The settings are left alone here and on failure, so a reload that fails still leaves the
    // earlier values in the state.
    update([](BacklightState& next) {
        next.loading = true;
        next.loadError.reset();
    });
    auto answer = requestOf<HttpResponse>([this] { return api().fetchBacklight(deviceId()); });
    return whileInUse<HttpResponse>(this, answer, [this](QFuture<HttpResponse>& done) {
        try {
            const HttpResponse& response = done.result();
            const std::optional<QJsonObject> data = unwrapDataObject(response.json());
            // The throw lands in the catch below, which gives a refused status, an answer without
            // a data object and a failed request the same log line and error text.
            if (isRefusedStatus(response.status) || !data)
                throw SettingsFailure::ofStatus(response.status);
            const BacklightSettings settings = readBacklightSettings(*data);
            update([&settings](BacklightState& next) {
                next.loading = false;
                next.settings = settings;
                next.brightness = settings.brightness;
            });
        } catch (...) {
            appLogger().warning(QStringLiteral("Loading the backlight of ") + deviceId() +
                                QStringLiteral(" failed: ") +
                                errorTextForm(std::current_exception()));
            update([](BacklightState& next) {
                next.loading = false;
                next.loadError = BacklightTexts::loadFailed();
            });
        }
    });
}

QFuture<void> BacklightNotifier::saveBacklight(const BacklightChange& change)
{
    // A dropped change returns an empty, cancelled future and touches neither the state nor a
    // waiting brightness.
    if (state().saving || state().coolingDown)
        return QFuture<void>();
    // The answer to this write moves the slider to the device's level, and the waiting timer reads
    // the slider only when it fires, so it is cancelled first.
    m_brightnessTimer.reset();
    update([](BacklightState& next) {
        next.saving = true;
        next.message.reset();
    });
    const QJsonObject body = change.body();
    auto answer =
        requestOf<HttpResponse>([this, &body] { return api().postBacklight(deviceId(), body); });
    return whileInUse<HttpResponse>(this, answer, [this](QFuture<HttpResponse>& done) {
        // Declared outside the try so that a refusal and an exception both reach the single
        // failure step at the end; success returns before it.
        SettingsFailure failure;
        try {
            const HttpResponse& response = done.result();
            const std::optional<QJsonObject> data = unwrapDataObject(response.json());
            if (!isRefusedStatus(response.status) && data) {
                const BacklightSettings settings = readBacklightSettings(*data);
                update([&settings](BacklightState& next) {
                    next.saving = false;
                    next.settings = settings;
                    next.brightness = settings.brightness;
                    next.message = BacklightTexts::updated();
                });
                startSaveCooldown();
                return;
            }
            // An accepted status without a data object lands here too and counts as a failed
            // write.
            failure = SettingsFailure::ofStatus(response.status);
            appLogger().warning(QStringLiteral("Writing the backlight of ") + deviceId() +
                                QStringLiteral(" refused: HTTP ") +
                                QString::number(response.status));
        } catch (...) {
            // Also takes a JsonShapeFailure from readBacklightSettings(), which is thrown before
            // the update, so the stored settings stay as they were.
            failure = SettingsFailure::ofException(std::current_exception());
            appLogger().warning(QStringLiteral("Writing the backlight of ") + deviceId() +
                                QStringLiteral(" failed: ") +
                                errorTextForm(std::current_exception()));
        }
        failBacklightSave(settingsFailureText(failure, describeBacklightFailure,
                                              BacklightTexts::changeFailed(),
                                              DeviceSettingsTexts::noConnection()));
        startSaveCooldown();
    });
}

void BacklightNotifier::failBacklightSave(const QString& text)
{
    update([&text](BacklightState& next) {
        next.saving = false;
        // Without loaded settings there is no level to go back to, and the slider's level becomes
        // none.
        next.brightness = next.settings ? next.settings->brightness : std::nullopt;
        next.message = text;
    });
}

void BacklightNotifier::startSaveCooldown()
{
    m_cooldownTimer.reset();
    update([](BacklightState& next) { next.coolingDown = true; });
    m_cooldownTimer = ref().read(timeSourceProvider).startOneShot(kCooldownMs, [this] {
        m_cooldownTimer.reset();
        update([](BacklightState& next) { next.coolingDown = false; });
    });
}

void BacklightNotifier::selectPreset(NodaRgbPreset preset)
{
    const std::optional<BacklightSettings>& settings = state().settings;
    // The same preset is sent again when a full custom colour is stored, since that colour is then
    // the one in effect. With no settings loaded nothing can be compared, and the preset goes out.
    if (settings && settings->preset == preset && !settings->hasCustomColour()) {
        reportColourAlreadySet();
        return;
    }
    saveBacklight(BacklightChange{.preset = preset});
}

void BacklightNotifier::selectCustomColour(int red, int green, int blue)
{
    const std::optional<BacklightSettings>& settings = state().settings;
    // An unset channel equals no number, so a partly stored colour never matches and the new one
    // is sent.
    if (settings && settings->red == red && settings->green == green && settings->blue == blue) {
        reportColourAlreadySet();
        return;
    }
    saveBacklight(BacklightChange{.red = red, .green = green, .blue = blue});
}

void BacklightNotifier::setBrightness(int level)
{
    // 120 becomes 100 and -5 becomes 0. The state takes the level at once, ahead of any write.
    const int kept = std::clamp(level, 0, 100);
    update([kept](BacklightState& next) { next.brightness = kept; });
    scheduleBrightnessSave();
}

void BacklightNotifier::scheduleBrightnessSave()
{
    // Dropping the running timer restarts the wait: moves at 0, 200 and 400 ms lead to one attempt
    // at about 900 ms.
    m_brightnessTimer.reset();
    m_brightnessTimer = ref().read(timeSourceProvider).startOneShot(kBrightnessDelayMs, [this] {
        // Cleared first, so brightnessPending() is false from here unless the wait is started
        // again below.
        m_brightnessTimer.reset();
        const std::optional<int> level = state().brightness;
        if (!level)
            return;
        // saveBacklight() would drop the change now, so another 500 ms wait begins; during a 3 s
        // cooldown this repeats about every half second.
        if (state().saving || state().coolingDown) {
            scheduleBrightnessSave();
            return;
        }
        saveBacklight(BacklightChange{.brightness = *level});
    });
}

void BacklightNotifier::reportColourAlreadySet()
{
    // Clearing first makes the message go from none to the text, which is a change even if the
    // same text stood there.
    clearMessage();
    update([](BacklightState& next) { next.message = BacklightTexts::alreadySet(); });
}

QString describeBacklightFailure(int status)
{
    switch (status) {
    case 400:
    case 422:
        return BacklightTexts::saveRetry();
    case 401:
    case 403:
        return BacklightTexts::authorisation();
    case 404:
        return BacklightTexts::deviceNotFound();
    case 408:
        return BacklightTexts::unavailable();
    case 409:
        return BacklightTexts::disarmFirst();
    // Statuses without a case, such as 500, get the general text that saveBacklight() also passes
    // for its failures.
    default:
        return BacklightTexts::changeFailed();
    }
}

} // namespace zt
