#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class DialogActionButton;

// What a tab shows in place of its list when the list could not be loaded or has nothing: a
// large grey icon, a bold title, a grey text and "Refresh", offered only with onRefresh.
class TabMessageView : public QWidget
{
public:
    static constexpr int kIconSize = 42;

    TabMessageView(const QString& icon, const QString& title, const QString& text,
                   std::function<void()> onRefresh, QWidget* parent = nullptr);

    QString title() const;
    QString text() const;
    AppIcon* icon() const { return m_icon; }
    // Absent without onRefresh.
    DialogActionButton* refreshButton() const { return m_refresh; }

private:
    AppIcon* m_icon;
    QLabel* m_title;
    QLabel* m_text;
    DialogActionButton* m_refresh = nullptr;
};

} // namespace zt
