#pragma once

#include "app/platform/FileOpenDialog.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zt {

// The desktop's file dialog through QFileDialog, modal to the console's window and answered
// without holding up the event loop.
class QtFileOpenDialog : public FileOpenDialog
{
public:
    explicit QtFileOpenDialog(QWidget* window);

    QFuture<std::optional<QUrl>> chooseFile(const QString& title,
                                            const QStringList& extensions) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace zt
