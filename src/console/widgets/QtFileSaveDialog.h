#pragma once

#include "app/platform/FileSaveDialog.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zt {

// The desktop's save dialog through QFileDialog, modal to the console's window and answered
// without holding up the event loop.
class QtFileSaveDialog : public FileSaveDialog
{
public:
    explicit QtFileSaveDialog(QWidget* window);

    QFuture<std::optional<QString>> chooseSavePath(const QString& title,
                                                   const QString& proposedName,
                                                   const QString& extension) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace zt
