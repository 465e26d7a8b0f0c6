#pragma once

#include "areas/objects/contacts/ObjectContact.h"
#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// A contact's round badge with its initials.
class ContactAvatar : public QWidget
{
public:
    static constexpr int kSize = 34;

    explicit ContactAvatar(const ObjectContact& contact, QWidget* parent = nullptr);

    QString initials() const { return m_initials; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_initials;
};

// One line of the list: the badge, the name ("—" when none) and the first phone ("—").
class ContactListRow : public Surface
{
public:
    ContactListRow(const ObjectContact& contact, bool highlighted, std::function<void()> onTap,
                   QWidget* parent = nullptr);

    QString nameText() const;
    QString phoneText() const;
    bool isHighlighted() const { return m_highlighted; }

private:
    QLabel* m_name;
    QLabel* m_phone;
    bool m_highlighted;
};

} // namespace zt
