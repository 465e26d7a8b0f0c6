#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class SoundDurationText;
class SoundPlayButton;
class SoundService;

// One sound in the chooser: pressing the row selects it, its round button previews it. The
// label and the length at the centre; a tick at the right while the row is selected.
class SoundOptionRow : public Surface
{
public:
    SoundOptionRow(SoundService& sounds, const QString& keyOrPath, std::function<void()> onSelect,
                   std::function<void()> onPreview, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    QString labelText() const;
    QString lengthText() const;
    SoundPlayButton* playButton() const { return m_play; }
    bool isSelected() const { return m_selected; }

    void setSelected(bool selected);
    void setPreviewed(bool previewed);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideLabel();

    QString m_key;
    QString m_labelText;
    SoundPlayButton* m_play;
    QLabel* m_label;
    SoundDurationText* m_length;
    AppIcon* m_check;
    bool m_selected = false;
};

} // namespace zt
