#pragma once

#include "areas/objects/contacts/ObjectContact.h"
#include "kit/components/Surface.h"

namespace zt {

class FillTransition;
class LineClampedText;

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

// One line of the list: the badge, the name ("—" when none) and the first phone ("—"), each
// kept to one line and cut with an ellipsis. The highlight of the selected row fades in.
class ContactListRow : public Surface
{
public:
    static constexpr int kFadeMs = 200;

    ContactListRow(const ObjectContact& contact, bool highlighted, std::function<void()> onTap,
                   QWidget* parent = nullptr);

    // The name and the phone as the row was given them, before the cut to its width.
    QString nameText() const;
    QString phoneText() const;
    LineClampedText* nameLabel() const { return m_name; }
    LineClampedText* phoneLabel() const { return m_phone; }
    const QString& contactId() const { return m_contactId; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

private:
    QString m_contactId;
    LineClampedText* m_name;
    LineClampedText* m_phone;
    FillTransition* m_fade;
    bool m_highlighted;
};

} // namespace zt
