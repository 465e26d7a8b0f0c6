#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace zt {

class CustomSoundRow;
class CustomSoundsSection;
class SettingsPanel;
class Surface;

// The operator's own audio files over the whole window: one row each, or the empty-state
// block while none is listed, and the count against the limit. "Add audio" at the top (and
// the empty block's button) adds one through the desktop's file dialog; a refusal is told in
// a toast. It follows the list as it changes.
class CustomSoundsPanel : public OverlayDialog
{
public:
    // Shows the panel over the context's window.
    static CustomSoundsPanel* open(QWidget* context, ProviderScope& scope);

    CustomSoundsPanel(QWidget* host, ProviderScope& scope);

    SettingsPanel* panel() const { return m_panel; }
    Surface* addButton() const { return m_add; }
    const QList<CustomSoundRow*>& rows() const { return m_rows; }
    CustomSoundsSection* emptySection() const { return m_empty; }
    QString counterText() const;

    // Runs the add action as its buttons do; done when the file dialog has answered and the
    // answer was kept or told.
    QFuture<void> addAudio();

protected:
    void dismiss() override;

private:
    void rebuild();

    ProviderScope& m_scope;
    SettingsPanel* m_panel;
    Surface* m_add;
    QWidget* m_content = nullptr;
    QList<CustomSoundRow*> m_rows;
    CustomSoundsSection* m_empty = nullptr;
    QLabel* m_counter = nullptr;
    bool m_adding = false;
    std::vector<Subscription> m_watches;
};

} // namespace zt
