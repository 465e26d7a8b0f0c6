#pragma once

#include <QtWidgets/QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zt {

class ProviderScope;
class SmallSpinner;

// A device ID typed or pasted turns into its QR code, shown to be scanned and saved as a PNG.
// It works offline. Enter in the field or "Generate" draws the code of the trimmed ID; the code
// shown stays until another is generated.
class DeviceQrDialog : public QDialog
{
public:
    explicit DeviceQrDialog(ProviderScope& scope, QWidget* parent = nullptr);

    QString title() const;
    QPushButton* closeButton() const { return m_close; }
    QPushButton* generateButton() const { return m_generate; }
    QPushButton* pasteButton() const { return m_paste; }
    QPushButton* downloadButton() const { return m_download; }
    QLineEdit* idField() const { return m_field; }
    QLabel* errorLabel() const { return m_error; }
    // The image of the code on screen; null while none is shown or the ID is too long.
    QLabel* codeImage() const { return m_code; }
    const std::optional<QString>& generatedId() const { return m_generatedId; }
    bool isExporting() const { return m_exporting; }

    void generate();
    void pasteFromClipboard();
    void downloadPng();

private:
    void showError(const std::optional<QString>& text);
    void setExporting(bool exporting);

    ProviderScope& m_scope;
    QLineEdit* m_field;
    QPushButton* m_paste;
    QLabel* m_error;
    QWidget* m_card;
    QLabel* m_code;
    QLabel* m_caption;
    QPushButton* m_download;
    SmallSpinner* m_spinner;
    QPushButton* m_close;
    QPushButton* m_generate;
    std::optional<QString> m_generatedId;
    bool m_exporting = false;
};

} // namespace zt
