#include "areas/objects/widgets/card/ObjectCardView.h"

namespace zt {

ObjectCardView::ObjectCardView(ProviderScope& scope, MonitoredObject object,
                               std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_object(std::move(object)), m_onBack(std::move(onBack))
{
    setObjectName(QStringLiteral("objectCardView"));
}

void ObjectCardView::setObject(const MonitoredObject& object)
{
    m_object = object;
}

} // namespace zt
