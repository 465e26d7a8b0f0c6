#pragma once

#include "areas/relay/validation/ReceiverIssue.h"
#include "base/Failure.h"

namespace zt {

// A receiver whose settings cannot be put into frames unchanged; its channel does not start.
// The message is in the language of the moment the codec was refused:
// "FrameSettingsException(ReceiverProblem.lineNumberNotFramable): M".
class FrameSettingsException : public Failure
{
public:
    explicit FrameSettingsException(ReceiverIssue issue);

    const ReceiverIssue& issue() const { return m_issue; }

private:
    ReceiverIssue m_issue;
};

} // namespace zt
