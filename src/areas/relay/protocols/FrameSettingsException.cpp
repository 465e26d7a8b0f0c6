/*
 * Wraps a receiver issue as a failure.
 */
#include "areas/relay/protocols/FrameSettingsException.h"

#include <utility>

namespace zt {

// The base class is built first, so it reads issue before the move takes it.
FrameSettingsException::FrameSettingsException(ReceiverIssue issue)
    : Failure("FrameSettingsException", enumText(issue.problem), issue.message()),
      m_issue(std::move(issue))
{
}

} // namespace zt
