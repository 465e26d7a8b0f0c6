#pragma once

#include "kit/components/OverlayDialog.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class SearchField;
class Surface;

// "Attach an existing device": the devices it is given, searched by name and type, one row a
// device; a row answers its device's map; "Cancel", Escape and a click beside the card answer
// nothing. Without a device to show it reads "No free devices found". The keyboard starts in
// the search.
class AttachDeviceDialog : public OverlayQuestion<std::optional<QJsonObject>>
{
public:
    static constexpr int kWidth = 460;
    static constexpr int kHeight = 430;
    // Margins, title, search, "Cancel" and the gaps between them.
    static constexpr int kChromeHeight = 192;

    // Shows the dialog over the context's window; without a window the answer is nothing at
    // once.
    static QFuture<std::optional<QJsonObject>> ask(QWidget* context,
                                                   const QList<QJsonObject>& devices);

    AttachDeviceDialog(QWidget* host, QList<QJsonObject> devices);

    SearchField* search() const { return m_search; }
    // The rows shown, in the order given.
    const QList<Surface*>& rows() const { return m_rows; }
    QStringList shownNames() const;
    bool showsNoDevices() const;
    DialogActionButton* cancelButton() const { return m_cancel; }

private:
    void renderRows(const QString& query);

    QList<QJsonObject> m_devices;
    SearchField* m_search;
    QVBoxLayout* m_list;
    QList<Surface*> m_rows;
    QStringList m_names;
    QLabel* m_none = nullptr;
    DialogActionButton* m_cancel;
};

} // namespace zt
