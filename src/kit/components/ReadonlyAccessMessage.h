#pragma once

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

namespace zt {

// A centred message block of the read-only access page: a title, a grey text under it when
// given, and under that a view of the page's own (a button, say) when given.
class ReadonlyAccessMessage : public QWidget
{
public:
    explicit ReadonlyAccessMessage(const QString& title,
                                   const std::optional<QString>& text = std::nullopt,
                                   QWidget* child = nullptr, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* text() const { return m_text; }
    QWidget* child() const { return m_child; }

private:
    QLabel* m_title;
    QLabel* m_text = nullptr;
    QWidget* m_child;
};

} // namespace zt
