#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class DialogActionButton;

// What a list shows when its records could not be loaded or there are none: a large grey
// icon, a bold title, a grey text and "Refresh", which is offered only with onRefresh.
class LoadErrorView : public QWidget
{
public:
    static constexpr int kIconSize = 42;

    LoadErrorView(const QString& icon, const QString& title, const QString& text,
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
