#pragma once

#include <QtWidgets/QScrollArea>

#include <QtCore/QList>

namespace zt {

class UserGuideSectionCard;

// The "User manual" section: the nine topics, each a card that opens and closes on its own,
// all closed at first.
class UserGuidePage : public QScrollArea
{
public:
    explicit UserGuidePage(QWidget* parent = nullptr);

    QList<UserGuideSectionCard*> sections() const { return m_sections; }

private:
    QList<UserGuideSectionCard*> m_sections;
};

// One topic: its icon in a rounded square and its title; opened, its hints numbered 1, 2, 3 …
class UserGuideSectionCard : public QWidget
{
public:
    UserGuideSectionCard(const QString& icon, const QString& title, const QStringList& items,
                         QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void toggle();
    QString title() const { return m_title; }
    QString iconName() const { return m_icon; }
    QStringList items() const { return m_items; }
    QWidget* header() const { return m_header; }
    QWidget* itemList() const { return m_list; }

private:
    QString m_icon;
    QString m_title;
    QStringList m_items;
    QWidget* m_header;
    QWidget* m_list;
    bool m_expanded = false;
};

} // namespace zt
