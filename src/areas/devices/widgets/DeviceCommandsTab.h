#pragma once

#include "kit/screen/Screen.h"
#include "l10n/AppLocale.h"

#include <optional>

class QLabel;

namespace zt {

class CommandErrorBanner;
class DeviceCommandButton;
class ProviderScope;
struct DeviceCardState;

// The commands tab of the object card: time synchronisation, alarm reset and reboot of the
// device chosen on the card. A read-only operator gets no command at all.
class DeviceCommandsTab : public Screen
{
public:
    static constexpr int kLitMs = 2000;

    explicit DeviceCommandsTab(ProviderScope& scope, QWidget* parent = nullptr);

    // What the tab shows instead of the commands, or empty while it shows them.
    QString noticeText() const;
    CommandErrorBanner* banner() const { return m_banner; }
    // By key: "sync-time", "fire-reset", "reboot"; none while the commands are not shown.
    DeviceCommandButton* button(const QString& key) const;
    const std::optional<QString>& lastSentCommand() const { return m_lastSent; }

protected:
    void start() override;

private:
    enum class Mode
    {
        readOnly,
        selectDevice,
        commands
    };

    Mode modeOf(const DeviceCardState& state) const;
    void render();
    void rebuild(Mode mode, const std::optional<QString>& message);
    void placeContent(QWidget* content);
    void updateButtons();
    void ask(const QString& key);
    void run(const QString& key);
    void lightUp(const QString& key);

    ProviderScope& m_scope;
    TimeSource& m_time;
    QWidget* m_content = nullptr;
    QLabel* m_notice = nullptr;
    CommandErrorBanner* m_banner = nullptr;
    DeviceCommandButton* m_syncTime = nullptr;
    DeviceCommandButton* m_fireReset = nullptr;
    DeviceCommandButton* m_reboot = nullptr;
    std::optional<Mode> m_shownMode;
    std::optional<QString> m_shownMessage;
    std::optional<AppLocale> m_shownLocale;
    std::optional<QString> m_lastSent;
    // Counts the lit-ups, so that an older timer knows a newer success has the light now.
    quint64 m_litGeneration = 0;
};

} // namespace zt
