#include "console/widgets/QtFileSaveDialog.h"

#include <QtCore/QDir>
#include <QtCore/QPromise>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QFileDialog>

#include <memory>

namespace zt {

QtFileSaveDialog::QtFileSaveDialog(QWidget* window) : m_window(window) {}

QFuture<std::optional<QString>> QtFileSaveDialog::chooseSavePath(const QString& title,
                                                                 const QString& proposedName,
                                                                 const QString& extension)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    // Answered once: a choice comes before the dialog's end, and the end (or the dialog's
    // going with the window) answers nothing when no choice came.
    auto answer = [promise, answered = std::make_shared<bool>(false)](std::optional<QString> path) {
        if (std::exchange(*answered, true))
            return;
        promise->addResult(path);
        promise->finish();
    };
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    auto* dialog = new QFileDialog(m_window, title, QDir(folder).filePath(proposedName));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without the extension still gets it, as the one format offered needs it.
    dialog->setDefaultSuffix(extension);
    dialog->setNameFilter(extension.toUpper() + QStringLiteral(" (*.") + extension + u')');
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [answer](const QString& path) { answer(path); });
    QObject::connect(dialog, &QDialog::finished, dialog, [answer](int) { answer(std::nullopt); });
    QObject::connect(dialog, &QObject::destroyed, [answer] { answer(std::nullopt); });
    dialog->open();
    return promise->future();
}

} // namespace zt
