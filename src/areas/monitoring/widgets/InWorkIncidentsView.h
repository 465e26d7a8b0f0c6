#pragma once

#include "kit/screen/Screen.h"

class QListWidget;

namespace zt {

struct InWorkIncidentsState;

// The page of the monitoring tab "active": for now the incidents in work by their objects.
class InWorkIncidentsView : public Screen
{
public:
    explicit InWorkIncidentsView(ProviderScope& scope, QWidget* parent = nullptr);

    QStringList incidentLabels() const;

protected:
    void start() override;

private:
    void rebuild(const InWorkIncidentsState& state);

    ProviderScope& m_scope;
    QListWidget* m_list;
};

} // namespace zt
