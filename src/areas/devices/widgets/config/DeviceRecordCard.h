#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <functional>

class QVBoxLayout;

namespace zt {

class LineClampedText;
class ProviderScope;
class ZoneIconAvatar;

// One line under a record card's title, in its own colour (0xAARRGGBB).
struct RecordCardLine
{
    QString text{};
    quint32 colour = 0;
};

// The tappable tile of a zone or a group: the record's avatar, its title on one line cut
// with an ellipsis, up to kMaxLines lines, "Edit" with a settings icon when the card may be
// edited and has onEdit, and a right arrow. Tab reaches it, Enter and Space tap it as a click
// does. A new record repaints the same children, so that a screen can keep its cards while
// live messages change their records.
class DeviceRecordCard : public Surface
{
public:
    static constexpr int kMaxLines = 2;

    // The record as it is now; the callbacks read it from record() when they need it.
    const QJsonObject& record() const { return m_record; }
    // Shows another record (or the same one changed) in place.
    virtual void setRecord(const QJsonObject& record) = 0;

    QString title() const;
    // The lines shown, empty ones left out.
    QStringList lines() const;
    ZoneIconAvatar* avatar() const { return m_avatar; }
    // Absent unless the card may be edited and has onEdit.
    Surface* editButton() const { return m_edit; }

protected:
    // onTap empty makes a tile that does not react; onIcon empty leaves the avatar to the tile.
    DeviceRecordCard(ProviderScope& scope, const QString& icon, bool canEdit,
                     std::function<void()> onTap, std::function<void()> onEdit,
                     std::function<void()> onIcon, QWidget* parent);

    void showRecord(const QJsonObject& record, const QString& title,
                    const QList<RecordCardLine>& lines);
    // A row under the lines that the card type keeps for itself (the group's badges).
    QVBoxLayout* textColumn() const { return m_texts; }

private:
    QJsonObject m_record;
    ZoneIconAvatar* m_avatar;
    QVBoxLayout* m_texts;
    LineClampedText* m_title;
    QList<LineClampedText*> m_lines;
    Surface* m_edit = nullptr;
};

} // namespace zt
