#pragma once

#include "kit/components/OverlayDialog.h"

namespace zt {

class DialogActionButton;

// "Delete the employee?" with the employee's name (else the e-mail): "Cancel" answers false,
// the red "Delete" true. The keyboard starts on "Cancel".
class EmployeeDeleteQuestion : public OverlayQuestion<bool>
{
public:
    EmployeeDeleteQuestion(QWidget* host, const QString& who);
    void open() { present(); }
    DialogActionButton* cancelButton() const { return m_cancel; }
    DialogActionButton* deleteButton() const { return m_delete; }

private:
    DialogActionButton* m_cancel;
    DialogActionButton* m_delete;
};

} // namespace zt
