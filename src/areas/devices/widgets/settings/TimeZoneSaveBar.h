#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class SmallSpinner;
class TimeSource;

// The full-width "Save" under the list, 48 high in the accent colour; at 40 % while it cannot
// be pressed, and a spinner in place of the word while the write is out.
class TimeZoneSaveBar : public Surface
{
public:
    TimeZoneSaveBar(TimeSource& time, std::function<void()> onSave, QWidget* parent = nullptr);

    void setState(bool saving, bool enabled);
    bool isEnabledToSave() const { return m_enabled; }
    bool isSaving() const { return m_saving; }
    QString text() const;

private:
    QLabel* m_label;
    SmallSpinner* m_spinner;
    bool m_saving = false;
    bool m_enabled = false;
};

} // namespace zt
