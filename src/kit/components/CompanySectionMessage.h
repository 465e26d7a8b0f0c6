#pragma once

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

namespace zt {

// A message in the middle of a company page in place of its content: a bold title and, when
// given, a grey hint under it.
class CompanySectionMessage : public QWidget
{
public:
    explicit CompanySectionMessage(const QString& title,
                                   const std::optional<QString>& hint = std::nullopt,
                                   QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    // None without a hint.
    QLabel* hint() const { return m_hint; }

private:
    QLabel* m_title;
    QLabel* m_hint = nullptr;
};

} // namespace zt
