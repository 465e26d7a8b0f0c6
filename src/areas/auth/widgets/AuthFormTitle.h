#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// The head of a public form: its title in large heavy capitals and under it a line in small
// spaced capitals between two short rules in the accent colour.
class AuthFormTitle : public QWidget
{
public:
    AuthFormTitle(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* subtitle() const { return m_subtitle; }

private:
    QLabel* m_title;
    QLabel* m_subtitle;
};

} // namespace zt
