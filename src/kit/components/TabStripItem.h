#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

class TabStripItem : public Surface
{
public:
    TabStripItem(const QString& title, bool selected, std::function<void()> onPress,
                 QWidget* parent = nullptr);

    QString title() const;
    QColor titleColour() const;
    int titleWeight() const;
    bool isSelected() const { return m_selected; }

    // Underlined and titled in the current accent colour while chosen, grey otherwise.
    void setSelected(bool selected);
    // The title in the middle of a tab wider than it.
    void centreTitle();

private:
    QLabel* m_label;
    bool m_selected = false;
};

} // namespace zt
