#pragma once

#include "areas/objects/QuickEditBody.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>

#include <optional>

namespace zt {

class DialogActionButton;
class EditObjectField;

// "Edit object", the quick form of a hub or a virtual object: its name, address, contract
// number, phone and working hours, each in a field that starts with the object's value.
// "Save" answers the fields as typed, with no check, as the service takes empty values too;
// "Cancel", Escape and a click beside the card answer nothing. The keyboard starts in the name.
class EditObjectDialog : public OverlayQuestion<std::optional<QuickEditFields>>
{
public:
    static constexpr int kContentWidth = 460;

    // Shows the dialog over the context's window; without a window the answer is nothing at
    // once.
    static QFuture<std::optional<QuickEditFields>> ask(QWidget* context,
                                                       const QuickEditFields& start);

    EditObjectDialog(QWidget* host, const QuickEditFields& start);

    QList<EditObjectField*> fields() const { return m_fields; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }

private:
    QuickEditFields typed() const;

    QList<EditObjectField*> m_fields;
    DialogActionButton* m_save;
    DialogActionButton* m_cancel;
};

} // namespace zt
