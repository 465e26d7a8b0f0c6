#pragma once

#include "areas/objects/ContactPersonRows.h"

#include <QtWidgets/QWidget>

namespace zt {

class LineClampedText;

// One contact person of the about tab: a grey user icon, the name, and under it the phones
// and, 12 further on, the e-mail where the record has them; each on one line, cut with an
// ellipsis, the whole text in its tooltip.
class ContactPersonView : public QWidget
{
public:
    explicit ContactPersonView(const ContactPersonRow& person, QWidget* parent = nullptr);

    QString nameText() const;
    // Empty where the record has none.
    QString phonesText() const;
    QString emailText() const;

private:
    LineClampedText* m_name;
    LineClampedText* m_phones = nullptr;
    LineClampedText* m_email = nullptr;
};

} // namespace zt
