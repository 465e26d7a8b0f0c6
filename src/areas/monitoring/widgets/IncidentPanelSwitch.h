#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>

namespace zt {

class SegmentedOptionButton;

// The tabs of the incident side panel: one option of equal width per key, the current one
// highlighted. Each option takes Tab and chooses with Enter or Space as with a click.
class IncidentPanelSwitch : public QWidget
{
public:
    using Options = QList<std::pair<QString, QString>>;

    // The options as key and label, in order; a current key that is none of them highlights
    // nothing.
    IncidentPanelSwitch(const Options& options, const QString& current,
                        std::function<void(const QString&)> onChoose, QWidget* parent = nullptr);

    void setCurrent(const QString& key);
    QString current() const { return m_current; }
    // The option buttons in order.
    const QList<SegmentedOptionButton*>& buttons() const { return m_buttons; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Options m_options;
    QString m_current;
    std::function<void(const QString&)> m_onChoose;
    QList<SegmentedOptionButton*> m_buttons;
};

} // namespace zt
