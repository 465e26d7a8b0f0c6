#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QAction;
class QMenu;

namespace zt {

class CompanyLogoBox;
class ProviderScope;
class Surface;

// The logo field of the profile editor: the logo in its box with a round menu button over a
// corner ("Change image": "Upload photo", and "Delete", which there is no such thing as and so
// stays disabled) and the note on what may be uploaded beside it. While an upload runs the box
// shows a spinner and the menu button is disabled.
class ProfileLogoPicker : public QWidget
{
public:
    ProfileLogoPicker(ProviderScope& scope, std::function<void()> pick, QWidget* parent = nullptr);

    void show(const QString& logoUrl, int revision, bool uploading);

    CompanyLogoBox* box() const { return m_box; }
    Surface* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }
    QAction* uploadAction() const { return m_upload; }
    QAction* deleteAction() const { return m_delete; }
    QAction* headingAction() const { return m_heading; }

private:
    CompanyLogoBox* m_box;
    Surface* m_menuButton;
    QMenu* m_menu;
    QAction* m_heading;
    QAction* m_upload;
    QAction* m_delete;
};

} // namespace zt
