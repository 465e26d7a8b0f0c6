#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>

class QLabel;

namespace zt {

class Surface;

// A row of equal text tabs over a thin rule: the current one bold and underlined in white, the
// others dimmed. A tab pressed, by click, Space or Enter, hands its key to the callback.
class IncidentObjectTabBar : public QWidget
{
public:
    // Key and label, in the order they stand.
    using Tabs = QList<std::pair<QString, QString>>;

    IncidentObjectTabBar(const Tabs& tabs, const QString& current,
                         std::function<void(const QString&)> onChoose, QWidget* parent = nullptr);

    // The tabs keep their places; their labels and the highlight follow.
    void setTabs(const Tabs& tabs, const QString& current);

    const QString& current() const { return m_current; }
    QString label(const QString& key) const;
    bool isHighlighted(const QString& key) const;
    Surface* tab(const QString& key) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build(const Tabs& tabs);
    void highlight();

    std::function<void(const QString&)> m_onChoose;
    QString m_current;
    QList<QString> m_keys;
    QList<Surface*> m_tabs;
    QList<QLabel*> m_labels;
};

} // namespace zt
