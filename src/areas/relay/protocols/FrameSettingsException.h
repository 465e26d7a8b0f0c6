#pragma once

#include "areas/relay/ReceiverIssue.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <exception>

namespace zt {

// A receiver whose settings cannot be put into frames unchanged; its channel does not start.
class FrameSettingsException : public std::exception
{
public:
    explicit FrameSettingsException(ReceiverIssue issue);

    const ReceiverIssue& issue() const { return m_issue; }
    // For the user, in the language of the moment the codec was refused.
    const QString& message() const { return m_message; }

    // "FrameSettingsException(ReceiverProblem.lineNumberNotFramable): M".
    QString toString() const;
    const char* what() const noexcept override;

    bool operator==(const FrameSettingsException& other) const { return m_issue == other.m_issue; }

private:
    ReceiverIssue m_issue;
    QString m_message;
    QByteArray m_what;
};

} // namespace zt
