#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace zt {

class SettingsPanel;
class SoundOptionRow;
class SoundPreview;
class TextLinkButton;

// The alarm sound chooser over the whole window: the ten built-in sounds and the operator's own
// files, each with its preview. "Save" answers the selected sound and is pressable only while
// that differs from the one the dialog began with; closing it otherwise answers nothing. The
// own files are watched, so files added meanwhile show at once. Whatever is previewed stops
// when the dialog goes.
class AlarmSoundsDialog : public OverlayQuestion<std::optional<QString>>
{
public:
    static QFuture<std::optional<QString>> ask(QWidget* context, ProviderScope& scope,
                                               const QString& title, const QString& initialKey);

    AlarmSoundsDialog(QWidget* host, ProviderScope& scope, const QString& title,
                      const QString& initialKey);
    ~AlarmSoundsDialog() override;

    SettingsPanel* panel() const { return m_panel; }
    const QList<SoundOptionRow*>& systemRows() const { return m_systemRows; }
    const QList<SoundOptionRow*>& customRows() const { return m_customRows; }
    TextLinkButton* uploadButton() const { return m_upload; }
    const QString& selectedKey() const { return m_selected; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    SoundOptionRow* addRow(QWidget* card, const QString& key);
    void buildCustomSection();
    void select(const QString& key);
    void preview(const QString& key);
    void refresh();

    ProviderScope& m_scope;
    QString m_initial;
    QString m_selected;
    SettingsPanel* m_panel;
    SoundPreview* m_preview;
    QList<SoundOptionRow*> m_systemRows;
    QList<SoundOptionRow*> m_customRows;
    QWidget* m_customSection = nullptr;
    QVBoxLayout* m_customColumn = nullptr;
    TextLinkButton* m_upload = nullptr;
    std::vector<Subscription> m_watches;
};

// Asks for the alarm sound with the chooser titled "Alert sound" and keeps the answer.
QFuture<void> pickIncidentAlertSound(QWidget* context, ProviderScope& scope);

} // namespace zt
