/*
 * Lets the operator type or paste a device id, see it as a QR code and save that code as a PNG.
 * The constructor builds the whole window once, with the error line and the code card hidden.
 * generate() fills the card and records the id it used; downloadPng() works from that recorded id
 * and not from the field, so editing the field afterwards does not change what is saved. One
 * export runs at a time, and the download button stays off until it ends.
 */
#include "areas/objects/widgets/DeviceQrDialog.h"

#include "app/log/AppLogger.h"
#include "app/platform/ExportFileWriter.h"
#include "app/platform/PlatformProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/DeviceQrFileName.h"
#include "areas/objects/texts/DeviceQrTexts.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/QrCodeImage.h"
#include "kit/widgets/SmallSpinner.h"
#include "kit/widgets/SvgDrawing.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace zt {

namespace device_qr_dialog {

// Used both for the fixed size of the label and for the drawing, so the two must change together.
constexpr int kCodeSide = 220;
constexpr int kCodeMargin = 10;

QIcon iconOf(const QString& name, const QColor& colour)
{
    return QIcon(svg::tintedAssetPixmap(
        QStringLiteral("assets/icons/") + name + QStringLiteral(".svg"), colour, 20, 2.0));
}

} // namespace device_qr_dialog

DeviceQrDialog::DeviceQrDialog(ProviderScope& scope, QWidget* parent)
    : QDialog(parent), m_scope(scope)
{
    using device_qr_dialog::iconOf;
    setObjectName(QStringLiteral("deviceQrDialog"));
    setWindowTitle(ObjectListTexts::qrDialogTitle());
    setModal(true);
    setMinimumWidth(420);
    setMaximumWidth(480);
    // The bare palette() is the widget's own Qt palette, while names after palette:: are the
    // application's colours.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colourAt(palette::dialogSurface));
    colours.setColor(QPalette::WindowText, colourAt(palette::white));
    setPalette(colours);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    // Small enough with a code shown to fit the smallest window of a 1366 × 768 screen.
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(10);
    QLabel* heading = makeLabel(ObjectListTexts::qrDialogTitle(), 18, QFont::DemiBold,
                                colourAt(palette::white), this);
    heading->setObjectName(QStringLiteral("deviceQrTitle"));
    heading->setWordWrap(true);
    column->addWidget(heading);
    QLabel* intro = makeLabel(DeviceQrTexts::intro(), 13, QFont::Normal,
                              colourAt(palette::secondaryText), this);
    intro->setWordWrap(true);
    column->addWidget(intro);
    column->addWidget(
        makeLabel(DeviceQrTexts::fieldLabel(), 13, QFont::Medium, colourAt(palette::white), this));
    auto* fieldLine = new QHBoxLayout;
    m_field = new QLineEdit(this);
    m_field->setPlaceholderText(DeviceQrTexts::fieldHint());
    m_field->setAccessibleName(DeviceQrTexts::fieldLabel());
    // textEdited fires for the user's edits but not for setText, which is why pasteFromClipboard
    // clears the error itself.
    connect(m_field, &QLineEdit::textEdited, this, [this] { showError(std::nullopt); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { generate(); });
    fieldLine->addWidget(m_field, 1);
    m_paste = new QPushButton(this);
    m_paste->setIcon(iconOf(QStringLiteral("clipboard"), colourAt(0xFF101319)));
    m_paste->setToolTip(DeviceQrTexts::paste());
    m_paste->setAccessibleName(DeviceQrTexts::paste());
    connect(m_paste, &QPushButton::clicked, this, [this] { pasteFromClipboard(); });
    fieldLine->addWidget(m_paste);
    column->addLayout(fieldLine);
    m_error = makeLabel({}, 13, QFont::Normal, colourAt(palette::accentRed), this);
    m_error->setObjectName(QStringLiteral("deviceQrError"));
    m_error->setWordWrap(true);
    // Hidden, not merely empty, so that the line takes no room in the layout until there is
    // something to say.
    m_error->hide();
    column->addWidget(m_error);

    auto* card = new Surface(this);
    card->setFill(colourAt(palette::white));
    card->setRadius(12);
    m_card = card;
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(12, 12, 12, 10);
    cardColumn->setSpacing(6);
    m_code = new QLabel(card);
    m_code->setObjectName(QStringLiteral("deviceQrCode"));
    m_code->setFixedSize(device_qr_dialog::kCodeSide, device_qr_dialog::kCodeSide);
    m_code->setAlignment(Qt::AlignCenter);
    // The label also carries the too-long text in place of a code, and that has to wrap within the
    // fixed square.
    m_code->setWordWrap(true);
    m_code->setAccessibleName(QStringLiteral("qr code"));
    cardColumn->addWidget(m_code, 0, Qt::AlignHCenter);
    m_caption = makeLabel({}, 12, QFont::Normal, colourAt(0xFF101319), card);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    // The caption repeats whatever was typed. Left to itself a QLabel guesses the format, and an
    // id that looks like HTML would be rendered instead of shown literally.
    m_caption->setTextFormat(Qt::PlainText);
    cardColumn->addWidget(m_caption);
    auto* downloadLine = new QHBoxLayout;
    downloadLine->addStretch(1);
    m_spinner = new SmallSpinner(scope.read(timeSourceProvider), 18, 2, colourAt(0xFF101319), card);
    m_spinner->hide();
    downloadLine->addWidget(m_spinner);
    m_download = new QPushButton(DeviceQrTexts::download(), card);
    m_download->setIcon(iconOf(QStringLiteral("download"), colourAt(0xFF101319)));
    connect(m_download, &QPushButton::clicked, this, [this] { downloadPng(); });
    downloadLine->addWidget(m_download);
    downloadLine->addStretch(1);
    cardColumn->addLayout(downloadLine);
    // Stays hidden until the first generate() that has an id, so the download button cannot be
    // reached before there is something to save.
    card->hide();
    column->addWidget(card, 0, Qt::AlignHCenter);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    m_close = new QPushButton(CommonTexts::close(), this);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(m_close);
    m_generate = new QPushButton(DeviceQrTexts::generate(), this);
    m_generate->setIcon(iconOf(QStringLiteral("qrCode"), colourAt(0xFF101319)));
    m_generate->setDefault(true);
    connect(m_generate, &QPushButton::clicked, this, [this] { generate(); });
    actions->addWidget(m_generate);
    column->addLayout(actions);
}

QString DeviceQrDialog::title() const
{
    return windowTitle();
}

// The dialog has one error line for field and clipboard problems alike; none both empties and
// hides it.
void DeviceQrDialog::showError(const std::optional<QString>& text)
{
    m_error->setText(text.value_or(QString()));
    m_error->setVisible(text.has_value());
}

void DeviceQrDialog::generate()
{
    const QString id = m_field->text().trimmed();
    if (id.isEmpty()) {
        // An earlier code stays on show and can still be downloaded, since neither the card nor
        // the recorded id is touched.
        showError(DeviceQrTexts::emptyId());
        return;
    }
    showError(std::nullopt);
    // Recorded before encoding is tried, so it is set even for an id too long to draw; downloadPng
    // deals with a failed rendering on its own.
    m_generatedId = id;
    if (const std::optional<QrModules> modules = encodeQr(id, QrCorrection::high)) {
        // A QLabel holds either a text or a pixmap, and setting one drops the other, so in both
        // branches the content to be seen is set last.
        m_code->setText({});
        m_code->setPixmap(QPixmap::fromImage(
            drawQr(*modules, device_qr_dialog::kCodeSide, device_qr_dialog::kCodeMargin)));
    } else {
        // Too long for any code at this correction: said in its place, no image.
        m_code->setPixmap({});
        m_code->setText(DeviceQrTexts::tooLong());
    }
    m_caption->setText(id);
    m_card->show();
    // Has to follow show(), because a layout leaves hidden widgets out of its size hint and the
    // window would not grow for the card.
    adjustSize();
}

// Replaces the whole field with the trimmed clipboard text, and leaves the field as it was when
// that text is blank. No code is drawn until generate() runs.
void DeviceQrDialog::pasteFromClipboard()
{
    const QString text = m_scope.read(clipboardProvider).text().trimmed();
    if (text.isEmpty()) {
        showError(DeviceQrTexts::clipboardFailed());
        return;
    }
    m_field->setText(text);
    m_field->deselect();
    showError(std::nullopt);
}

// Keeps the flag, the button and the spinner in step. Each way out of a started export has to come
// back here with false, or the button would stay disabled.
void DeviceQrDialog::setExporting(bool exporting)
{
    m_exporting = exporting;
    m_download->setEnabled(!exporting);
    m_spinner->setVisible(exporting);
}

void DeviceQrDialog::downloadPng()
{
    if (!m_generatedId || m_exporting)
        return;
    setExporting(true);
    const QString id = *m_generatedId;
    QPointer<DeviceQrDialog> self(this);
    TimeSource* time = &m_scope.read(timeSourceProvider);
    // Copied into the continuations below, so it holds the dialog weakly and does nothing once the
    // dialog has gone.
    const auto tell = [self, time](const QString& text) {
        if (self)
            showToast(self, text, *time);
    };
    // Rendered before a path is asked for: an id that cannot be drawn fails without opening the
    // save dialog, and the bytes stay those of this id even if another code is generated
    // meanwhile.
    const std::optional<QByteArray> png = renderQrPng(id);
    if (!png) {
        // Only the length of the id is logged, not the id itself.
        appLogger().warning(QStringLiteral("The QR code of a device ID of ") +
                            QString::number(id.size()) +
                            QStringLiteral(" characters cannot be drawn"));
        tell(DeviceQrTexts::saveFailed());
        setExporting(false);
        return;
    }
    m_scope.read(fileSaveDialogProvider)
        .chooseSavePath(DeviceQrTexts::saveTitle(), deviceQrFileName(id), QStringLiteral("png"))
        .then(this,
              [self, tell, bytes = *png](const std::optional<QString>& path) {
                  if (!self)
                      return;
                  // Without a path nothing is written and no toast appears, yet the export still
                  // ends below so that the button comes back.
                  if (path && !path->isEmpty()) {
                      try {
                          writeExportFile(*path, bytes);
                          tell(DeviceQrTexts::saved());
                      } catch (const std::exception& error) {
                          // Caught here so that a failed write is logged with its reason; onFailed
                          // is left with other failures, such as one from choosing the path.
                          appLogger().warning(QStringLiteral("Saving the QR code failed: ") +
                                              QString::fromUtf8(error.what()));
                          tell(DeviceQrTexts::saveFailed());
                      }
                  }
                  self->setExporting(false);
              })
        .onFailed(this, [self, tell] {
            if (!self)
                return;
            tell(DeviceQrTexts::saveFailed());
            self->setExporting(false);
        });
}

} // namespace zt
