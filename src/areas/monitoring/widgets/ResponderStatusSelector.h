#pragma once

#include "areas/monitoring/StatusOption.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <functional>

class QMenu;

namespace zt {

// The recorded outcome of a call or a dispatch, and the menu to change it: a face with the
// current option's label in its colour ("Not contacted" in grey when the status is none of
// them), opened by a click, Enter or Space. Choosing an entry hands its code on; closing the
// menu otherwise changes nothing.
class ResponderStatusSelector : public QWidget
{
public:
    ResponderStatusSelector(const QString& status, QList<StatusOption> options,
                            std::function<void(const QString&)> onSelected,
                            QWidget* parent = nullptr);

    void setStatus(const QString& status);
    const QString& status() const { return m_status; }
    const QList<StatusOption>& options() const { return m_options; }

    // What the face shows now.
    QString shownLabel() const;
    QColor shownColour() const;

    // Opens the menu under the face; it stays open until an entry is chosen or it is closed.
    void openMenu();
    // The open menu, or null.
    QMenu* menu() const { return m_menu; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_status;
    QList<StatusOption> m_options;
    std::function<void(const QString&)> m_onSelected;
    // Gone by itself once closed; a pointer that knows it, since the menu may also go with the
    // selector.
    QPointer<QMenu> m_menu;
};

} // namespace zt
