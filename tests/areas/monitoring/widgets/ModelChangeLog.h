#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace zt::testing {

// What a model announced, one line a signal: "insert 0-0", "remove 2-2", "change 1-1", "move",
// "layout", "reset". With rowChangesOnly a change that names its roles (a footer's or a
// selection's own) is not a row's change and is left out.
class ModelChangeLog
{
public:
    explicit ModelChangeLog(QAbstractItemModel& model, bool rowChangesOnly = false)
    {
        using M = QAbstractItemModel;
        QObject::connect(&model, &M::rowsInserted, &m_context, [this](auto, int first, int last) {
            lines << QStringLiteral("insert %1-%2").arg(first).arg(last);
        });
        QObject::connect(&model, &M::rowsRemoved, &m_context, [this](auto, int first, int last) {
            lines << QStringLiteral("remove %1-%2").arg(first).arg(last);
        });
        QObject::connect(
            &model, &M::dataChanged, &m_context,
            [this, rowChangesOnly](const QModelIndex& first, const QModelIndex& last,
                                   const QList<int>& roles) {
                if (!rowChangesOnly || roles.isEmpty())
                    lines << QStringLiteral("change %1-%2").arg(first.row()).arg(last.row());
            });
        QObject::connect(&model, &M::layoutChanged, &m_context,
                         [this] { lines << QStringLiteral("layout"); });
        QObject::connect(&model, &M::modelReset, &m_context,
                         [this] { lines << QStringLiteral("reset"); });
        QObject::connect(&model, &M::rowsMoved, &m_context,
                         [this] { lines << QStringLiteral("move"); });
    }

    QStringList lines;

private:
    QObject m_context;
};

} // namespace zt::testing
