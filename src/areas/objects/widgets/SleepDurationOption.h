#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// One preset of the sleep dialog, 52 high: its label, with an accent-coloured border while it
// is the chosen one. Pressing it, or Enter and Space while it has the keyboard, chooses it.
class SleepDurationOption : public Surface
{
public:
    static constexpr int kHeight = 52;

    SleepDurationOption(const QString& label, std::function<void()> onPress,
                        QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QString label() const;

private:
    QLabel* m_label;
    bool m_selected = false;
};

} // namespace zt
