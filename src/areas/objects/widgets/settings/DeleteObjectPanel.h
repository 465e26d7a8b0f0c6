#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QFuture>

class QLabel;
class QVBoxLayout;

namespace zt {

class DangerActionTile;
class ProviderScope;
class Surface;
class TimeSource;
struct TrashState;

// The deletion section of the object settings: the danger tile that deletes the object, usable
// only while the object is not armed, nothing runs in the bin and this object has not been
// deleted, and below it the bin with "Restore" on every entry. It loads the bin once it has
// started and shows each message the bin leaves once, as a toast.
class DeleteObjectPanel : public Screen
{
public:
    DeleteObjectPanel(ProviderScope& scope, const QString& deviceId, const QString& name,
                      const QString& number, bool armed, QWidget* parent = nullptr);

    DangerActionTile* tile() const { return m_tile; }
    QString tileDescription() const;
    // One per entry of the bin, in its order.
    QList<Surface*> binRows() const { return m_rows; }
    QList<Surface*> restoreButtons() const { return m_restores; }
    // "The bin is empty." while it shows, else empty.
    QString emptyText() const;
    bool isLoadingShown() const;

    // The tile's action: asks, and deletes as answered; ends when done, the objects list
    // reloaded after a deletion.
    QFuture<void> confirmAndDelete();

protected:
    void start() override;

private:
    void render();
    void showMessageOnce(const std::optional<QString>& before, const std::optional<QString>& after);

    ProviderScope& m_scope;
    TimeSource& m_time;
    QString m_deviceId;
    QString m_name;
    QString m_number;
    bool m_armed;
    QVBoxLayout* m_column;
    DangerActionTile* m_tile = nullptr;
    QWidget* m_loading;
    Surface* m_binBox;
    QVBoxLayout* m_binColumn;
    QLabel* m_empty = nullptr;
    QList<Surface*> m_rows;
    QList<Surface*> m_restores;
};

} // namespace zt
