#pragma once

#include <QtWidgets/QScrollArea>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class TextLinkButton;

// What a page shows in place of an empty list or after a failure: a large icon in a filled
// circle, a title and a text, centred, and a link below them when there is something to do. It
// scrolls when the page is too low for it.
class NoticeCard : public QScrollArea
{
public:
    struct Action
    {
        QString text;
        std::function<void()> onTap;
    };

    static constexpr int kCircle = 148;

    NoticeCard(const QString& iconName, const QString& title, const QString& text,
               std::optional<Action> action = std::nullopt, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* text() const { return m_text; }
    // None without an action: no room is kept for one.
    TextLinkButton* action() const { return m_action; }

private:
    QLabel* m_title;
    QLabel* m_text;
    TextLinkButton* m_action = nullptr;
};

} // namespace zt
