#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class RuleTextButton;

// The amber box over the code rules list while known codes have no rule but a suggested one:
// how many, and "Accept all".
class RulelessCodesBanner : public QWidget
{
public:
    explicit RulelessCodesBanner(std::function<void()> onAcceptAll, QWidget* parent = nullptr);

    void setCount(int count);
    int count() const { return m_count; }
    QString text() const;
    RuleTextButton* acceptAllButton() const { return m_acceptAll; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count = 0;
    QLabel* m_text;
    RuleTextButton* m_acceptAll;
};

} // namespace zt
