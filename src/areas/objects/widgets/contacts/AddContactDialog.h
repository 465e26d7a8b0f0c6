#pragma once

#include "areas/objects/contacts/ObjectContact.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zt {

class ObjectContactsRepository;
class TimeSource;

// "Adding a contact person": a contact editor for a new contact. Answers the stored contact once
// the service took it; none for the close icon, Escape, a click beside the card, a context
// without a window, or a close while the save still runs.
QFuture<std::optional<ObjectContact>> showAddContactDialog(QWidget* context,
                                                           ObjectContactsRepository& contacts,
                                                           const QString& deviceId,
                                                           TimeSource& time);

} // namespace zt
