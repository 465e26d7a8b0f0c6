#pragma once

#include "app/platform/FileSaveDialog.h"

#include <QtCore/QList>

namespace zt::testing {

// The desktop's save dialog as a record: each call is kept with its title, proposed name and
// extension and answered at once with the next of the paths the test queued; closed without a
// choice when none is left.
class FakeFileSaveDialog : public FileSaveDialog
{
public:
    struct Call
    {
        QString title;
        QString proposedName;
        QString extension;
    };

    QFuture<std::optional<QString>> chooseSavePath(const QString& title,
                                                   const QString& proposedName,
                                                   const QString& extension) override
    {
        calls.append({title, proposedName, extension});
        const std::optional<QString> answer =
            answers.isEmpty() ? std::nullopt : answers.takeFirst();
        return QtFuture::makeReadyFuture(answer);
    }

    // The next answers; none stands for closing the dialog without a choice.
    QList<std::optional<QString>> answers;
    QList<Call> calls;
};

} // namespace zt::testing
