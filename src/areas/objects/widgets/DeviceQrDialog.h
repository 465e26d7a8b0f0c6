#pragma once

#include <QtWidgets/QDialog>

class QPushButton;

namespace zt {

// The device QR code dialog as far as the objects toolbar needs it: titled "Generate a QR code
// for a device", closed with "Close". Entering a device id and drawing its code come with the
// device card.
class DeviceQrDialog : public QDialog
{
public:
    explicit DeviceQrDialog(QWidget* parent = nullptr);

    QString title() const;
    QPushButton* closeButton() const { return m_close; }

private:
    QPushButton* m_close;
};

} // namespace zt
