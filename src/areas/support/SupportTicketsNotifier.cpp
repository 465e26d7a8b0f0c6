#include "areas/support/SupportTicketsNotifier.h"

#include "base/TextForm.h"

namespace zt {

const NotifierProvider<SupportTicketsNotifier> supportTicketsProvider{"supportTicketsProvider",
                                                                      SessionScope{200}};

QString SupportTicketsState::toString() const
{
    return TextForm(*this).str();
}

void SupportTicketsNotifier::setStatusFilter(const QString& status)
{
    SupportTicketsState next = state();
    next.statusFilter = status;
    setState(std::move(next));
}

} // namespace zt
