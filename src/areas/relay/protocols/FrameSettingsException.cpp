#include "areas/relay/protocols/FrameSettingsException.h"

#include <utility>

namespace zt {

FrameSettingsException::FrameSettingsException(ReceiverIssue issue)
    : m_issue(std::move(issue)), m_message(m_issue.message()), m_what(toString().toUtf8())
{
}

QString FrameSettingsException::toString() const
{
    return QStringLiteral("FrameSettingsException(") + enumText(m_issue.problem) +
           QStringLiteral("): ") + m_message;
}

const char* FrameSettingsException::what() const noexcept
{
    return m_what.constData();
}

} // namespace zt
