#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class SoundPlayButton;
class SoundService;
class Surface;

// One own file in the own-sounds panel: its round button plays it once, its name and length
// (or "File not found" in red when the file has gone) in the middle, "Delete" at the right.
class CustomSoundRow : public QWidget
{
public:
    CustomSoundRow(SoundService& sounds, const QString& path, std::function<void()> onPlay,
                   std::function<void()> onDelete, QWidget* parent = nullptr);

    const QString& path() const { return m_path; }
    QString nameText() const { return m_name; }
    QString detailText() const;
    bool isMissing() const { return m_missing; }
    SoundPlayButton* playButton() const { return m_play; }
    Surface* deleteButton() const { return m_delete; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_path;
    QString m_name;
    bool m_missing;
    SoundPlayButton* m_play;
    QLabel* m_nameLabel;
    QLabel* m_detail;
    Surface* m_delete;
};

} // namespace zt
