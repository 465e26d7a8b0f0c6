#pragma once

#include <QtCore/QString>

#include <exception>

namespace zt {

// What the user is told when a journal export failed, chosen in this order: the file could not
// be written; the service refused for want of the right (403); another request failure, in the
// words of describeRequestError; any other failure whose text says access was denied; else
// "Could not export the log".
QString journalExportFailureText(const std::exception_ptr& failure);

// Whether an export's message says the user lacks the right, so that the privileges are read
// again and the export control follows the user's current rights.
bool isJournalExportDenial(const QString& message);

} // namespace zt
