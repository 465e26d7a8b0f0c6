#pragma once

#include "kit/components/OverlayDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace zt {

class DangerButton;
class DialogActionButton;

// The last question before a device is wiped: what goes and what stays, and a field where the
// word CONFIRM must be typed exactly (seven capitals, nothing around them) before "Reset the
// device" answers true. "Cancel" answers false; Escape or a click beside it answer nothing.
// The field takes at most seven characters, so a longer paste keeps its first seven.
class FactoryResetDialog : public OverlayQuestion<std::optional<bool>>
{
public:
    static constexpr int kMaxWidth = 480;
    static constexpr int kFieldMaxChars = 7;

    // The engineer code is the one the build fixes for the service's devices.
    FactoryResetDialog(QWidget* host, const QString& siteName, const QString& engineerCode);

    // Brings it up with the keyboard in the field.
    void open();

    QLineEdit* field() const { return m_field; }
    DangerButton* resetButton() const { return m_reset; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    QLabel* siteLine() const { return m_site; }
    QLabel* survivesLine() const { return m_survives; }
    bool canReset() const;

private:
    void refresh();

    QLineEdit* m_field;
    DangerButton* m_reset;
    DialogActionButton* m_cancel;
    QLabel* m_site;
    QLabel* m_survives;
};

// The one word that enables the reset, in every language.
bool factoryResetConfirmed(const QString& typed);

// Shows the dialog over the context's window: true to reset, false for "Cancel", none when it
// was dismissed or there is no window.
QFuture<std::optional<bool>> showFactoryResetDialog(QWidget* context, const QString& siteName,
                                                    const QString& engineerCode);

} // namespace zt
