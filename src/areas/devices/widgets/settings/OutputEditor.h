#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/settings/DeviceOutput.h"
#include "areas/devices/settings/OutputEditorForm.h"
#include "areas/devices/widgets/settings/OutputDialogFrame.h"

#include <QtCore/QMap>

namespace zt {

// The dialog that changes one output other than the OPV output, by its kind: a lamp or siren
// its groups, the START output its mode, start pulse and groups, any other the whole ordinary
// output. Its working copy is taken when it opens and does not follow the list; it watches the
// device's outputs only for the save and the group and zone names. Save sends the body of the
// kind through the device's outputs notifier and closes the dialog once the write is accepted;
// a failed write leaves it open with the edits (the panel's toast says why).
class OutputEditor : public OutputDialogFrame
{
public:
    OutputEditor(QWidget* host, ProviderScope& scope, QString deviceId, DeviceOutput output);

    const OutputEditorForm& form() const { return m_form; }
    const DeviceOutput& record() const { return m_record; }
    void save();

private:
    void render();
    void renderGeneric(QList<QWidget*>& children);
    void renderStart(QList<QWidget*>& children);
    void addClearOnRestore(QList<QWidget*>& children);
    QWidget* sourceIdSection();
    QWidget* groupsSelector();
    QWidget* picker(const QString& label, const CodeItems& items, std::optional<int> value,
                    const QString& hint, std::function<void(int)> onChosen);
    QWidget* numberField(const QString& label, const QString& text,
                         std::function<void(const QString&)> onChanged);

    ProviderScope& m_scope;
    QString m_deviceId;
    DeviceOutput m_record;
    OutputEditorForm m_form;
    OutputFormKind m_kind;
    QMap<int, QString> m_groupNames;
    QMap<int, QString> m_zoneNames;
    Subscription m_watch;
};

} // namespace zt
