#pragma once

#include "app/platform/FileOpenDialog.h"

#include <QtCore/QList>

namespace zt::testing {

// The desktop's file dialog as a record: each call is kept with its title and extensions and
// answered at once with the next of the answers the test queued; closed unanswered when none
// is left.
class FakeFileOpenDialog : public FileOpenDialog
{
public:
    struct Call
    {
        QString title;
        QStringList extensions;
    };

    QFuture<std::optional<QUrl>> chooseFile(const QString& title,
                                            const QStringList& extensions) override
    {
        calls.append({title, extensions});
        const std::optional<QUrl> answer = answers.isEmpty() ? std::nullopt : answers.takeFirst();
        return QtFuture::makeReadyFuture(answer);
    }

    // The next answers; none stands for closing the dialog without a choice.
    QList<std::optional<QUrl>> answers;
    QList<Call> calls;
};

} // namespace zt::testing
