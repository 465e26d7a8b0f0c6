/*
 * Builds the failure for a company answer, copying the path to the base before m_path takes it by
 * move.
 */
#include "areas/company/CompanyFormatException.h"

#include <utility>

namespace zt {

CompanyFormatException::CompanyFormatException(QString path, QString message)
    : Failure("CompanyFormatException", path, std::move(message)), m_path(std::move(path))
{
}

} // namespace zt
