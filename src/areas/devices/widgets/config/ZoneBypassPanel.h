#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class DialogActionButton;

// A zone's temporary bypass: the caption, "Bypass until disarm" (outlined) and "Restore to
// protection" (filled), both usable only while the panel is enabled, and the text under them.
class ZoneBypassPanel : public QWidget
{
public:
    ZoneBypassPanel(const QString& text, bool enabled, std::function<void()> onBypass,
                    std::function<void()> onRestore, QWidget* parent = nullptr);

    void show(const QString& text, bool enabled);
    DialogActionButton* bypassButton() const { return m_bypass; }
    DialogActionButton* restoreButton() const { return m_restore; }
    QString text() const;

private:
    DialogActionButton* m_bypass;
    DialogActionButton* m_restore;
    QLabel* m_text;
};

} // namespace zt
