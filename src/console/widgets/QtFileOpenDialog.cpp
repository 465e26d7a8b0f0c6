/*
 * Opens a file dialog and returns a future that the dialog's signals answer later. The answer
 * lambda is copied into three connections; the copies share one promise and one flag, so the first
 * signal settles the future and later ones do nothing.
 */
#include "console/widgets/QtFileOpenDialog.h"

#include <QtCore/QPromise>
#include <QtWidgets/QFileDialog>

#include <memory>

namespace zt {

QtFileOpenDialog::QtFileOpenDialog(QWidget* window) : m_window(window) {}

QFuture<std::optional<QUrl>> QtFileOpenDialog::chooseFile(const QString& title,
                                                          const QStringList& extensions)
{
    auto promise = std::make_shared<QPromise<std::optional<QUrl>>>();
    promise->start();
    // Answered once: a choice comes before the dialog's end, and the end (or the dialog's
    // going with the window) answers nothing when no choice came.
    auto answer = [promise, answered = std::make_shared<bool>(false)](std::optional<QUrl> url) {
        if (std::exchange(*answered, true))
            return;
        promise->addResult(url);
        promise->finish();
    };
    auto* dialog = new QFileDialog(m_window, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    // Title "Sound" with "mp3" and "wav" gives "Sound (*.mp3 *.wav)". With no extensions no filter
    // is set.
    if (!patterns.isEmpty())
        dialog->setNameFilter(title + QStringLiteral(" (") + patterns.join(u' ') + u')');
    QObject::connect(dialog, &QFileDialog::urlSelected, dialog,
                     [answer](const QUrl& url) { answer(url); });
    QObject::connect(dialog, &QDialog::finished, dialog, [answer](int) { answer(std::nullopt); });
    QObject::connect(dialog, &QObject::destroyed, [answer] { answer(std::nullopt); });
    // Returns at once, so the future goes back unanswered and is settled from the event loop.
    dialog->open();
    return promise->future();
}

} // namespace zt
