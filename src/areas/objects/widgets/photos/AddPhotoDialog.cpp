/*
 * Lets the operator put together one photo upload on an overlay card and hands the result back as
 * a future. The fields and the file picker write into one AddPhotoForm, which decides the name,
 * the error and whether there is a draft, while render() carries the form's error and picked file
 * back to the card. A draft from the form closes the question; without one the card stays open and
 * is drawn again. The caller takes the future first and the card is presented after that.
 */
#include "areas/objects/widgets/photos/AddPhotoDialog.h"

#include "app/platform/FileOpenDialog.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "areas/objects/PhotoCategory.h"
#include "areas/objects/texts/ObjectPhotoTexts.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace add_photo_dialog {

// The width between the card's side margins: 24 on the left and 24 on the right make the card at
// most 460 + 48 = 508 wide.
constexpr int kContentWidth = 460;

// The form is the source of truth and the widgets mirror it, so a new field should write to m_form
// and be refreshed from it. In this class the question is answered by "Cancel", with no draft, and
// by save(), with one.
class AddPhotoDialog : public OverlayQuestion<std::optional<PhotoUploadDraft>>
{
public:
    // Builds the column from top to bottom. render() comes last because it writes to the file
    // button and its label, which must exist by then.
    AddPhotoDialog(QWidget* host, FileOpenDialog& files, const QString& initialType)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = kContentWidth + 48, .sideMargin = 16, .verticalMargin = 12},
                          std::nullopt),
          m_files(files), m_form(initialType)
    {
        setObjectName(QStringLiteral("addPhotoDialog"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        column->addWidget(makeLabel(DevicePanelTexts::addPhoto(), 17, QFont::DemiBold,
                                    colourAt(palette::white), card));
        // An empty slot that keeps the error's place between the title and the name; render()
        // fills and empties it.
        m_bannerSlot = new QVBoxLayout;
        m_bannerSlot->setContentsMargins(0, 0, 0, 0);
        column->addLayout(m_bannerSlot);
        m_name = new DialogTextField(
            ObjectPhotoTexts::nameLabel(), QString(),
            {.onChange = [this](const QString& text) { m_form.setName(text); }}, card);
        m_name->setObjectName(QStringLiteral("photoNameField"));
        column->addWidget(m_name);
        QList<FormDropdownField::Choice> choices;
        for (const QString& code : photoUploadCategories())
            choices.append({photoCategoryLabel(code), code});
        m_type = new FormDropdownField(
            ObjectPhotoTexts::typeLabel(), choices,
            [this](const QVariant& value) {
                // An empty choice is ignored, so the form keeps the type it had.
                if (!value.toString().isEmpty())
                    m_form.setType(value.toString());
            },
            card);
        m_type->setObjectName(QStringLiteral("photoTypeField"));
        // The type is read back from the form, so the drop-down starts on what the form holds
        // rather than on the raw argument.
        m_type->showValue(m_form.type(), QString());
        column->addWidget(m_type);
        m_file = new Surface(card);
        m_file->setObjectName(QStringLiteral("photoFileButton"));
        const QColor accent = colourAt(accentColour());
        m_file->setBorder(accent);
        m_file->setRadius(8);
        m_file->setHoverOverlay(withOpacity(accent, 0.08));
        m_file->setKeyboardFocusRing(accent);
        m_file->setOnPress([this] { pickFile(); });
        auto* fileLine = new QHBoxLayout(m_file);
        fileLine->setContentsMargins(14, 8, 14, 8);
        fileLine->setSpacing(8);
        fileLine->addWidget(makeIcon(QStringLiteral("paperclip"), 18, accent, m_file));
        m_fileLabel = makeLabel(ObjectPhotoTexts::chooseFile(), 13, QFont::Medium, accent, m_file);
        // A file name may look like markup, and QLabel would otherwise guess the format and could
        // render it as rich text.
        m_fileLabel->setTextFormat(Qt::PlainText);
        m_fileLabel->setMinimumWidth(0);
        fileLine->addWidget(m_fileLabel, 1);
        column->addWidget(m_file);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        auto* cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
        cancel->setObjectName(QStringLiteral("addPhotoCancel"));
        m_save = new DialogActionButton(
            CommonTexts::save(), [this] { save(); }, true, card);
        m_save->setObjectName(QStringLiteral("addPhotoSave"));
        buttons->addWidget(cancel, 1);
        buttons->addWidget(m_save, 1);
        column->addSpacing(4);
        column->addLayout(buttons);
        setDefaultButton(m_save);
        render();
    }

    void start()
    {
        present();
        m_name->field()->setFocus(Qt::PopupFocusReason);
    }

private:
    void pickFile()
    {
        // The file picker answers later, when this dialog may already be gone; the guarded pointer
        // turns null then and the picked file is dropped.
        QPointer<AddPhotoDialog> self(this);
        m_files.chooseFile(ObjectPhotoTexts::chooseFile(), AddPhotoForm::imageExtensions())
            .then([self](const std::optional<QUrl>& address) {
                if (!self || !address)
                    return;
                self->m_form.pick(*address);
                // Picking a file can leave the form with another name than the field shows. The
                // field is written just when the two differ, since setText() would also move the
                // cursor and clear the undo history.
                if (self->m_name->text() != self->m_form.name())
                    self->m_name->field()->setText(self->m_form.name());
                self->render();
            });
    }

    void save()
    {
        if (std::optional<PhotoUploadDraft> draft = m_form.save())
            choose(draft);
        else
            render();
    }

    void render()
    {
        // The banner is rebuilt just when the error changes; a render for another reason, such as
        // a picked file, leaves it in place.
        if (m_form.error() != m_shownError) {
            m_shownError = m_form.error();
            if (m_banner) {
                m_banner->hide();
                // Closing the banner runs its own callback, which comes back here through
                // render(). Deleting it directly would destroy it in the middle of that call, so
                // it is hidden now and deleted from the event loop.
                m_banner->deleteLater();
                m_banner = nullptr;
            }
            if (m_shownError) {
                m_banner = new CommandErrorBanner(
                    *m_shownError,
                    [this] {
                        m_form.clearError();
                        render();
                    },
                    card());
                m_banner->setObjectName(QStringLiteral("addPhotoError"));
                m_bannerSlot->addWidget(m_banner);
                // A child added to a parent already on screen is not visible at once by itself,
                // and the fit at the end of render() should count it.
                m_banner->show();
            }
        }
        const QString fileText =
            m_form.file() ? m_form.file()->name : ObjectPhotoTexts::chooseFile();
        // 460 - 60 leaves 400 pixels for the name: the button's margins, icon and spacing take 14
        // + 18 + 8 + 14 = 54. The middle is cut, so the start and the extension stay readable; the
        // tooltip has the whole path.
        m_fileLabel->setText(
            m_fileLabel->fontMetrics().elidedText(fileText, Qt::ElideMiddle, kContentWidth - 60));
        m_fileLabel->setToolTip(m_form.file() ? m_form.file()->path : QString());
        m_file->setAccessibleName(fileText);
        fitToHost();
    }

    FileOpenDialog& m_files;
    AddPhotoForm m_form;
    QVBoxLayout* m_bannerSlot = nullptr;
    CommandErrorBanner* m_banner = nullptr;
    // The error the banner was built from, compared with the form's in render(). Both must change
    // together.
    std::optional<QString> m_shownError;
    DialogTextField* m_name = nullptr;
    FormDropdownField* m_type = nullptr;
    Surface* m_file = nullptr;
    QLabel* m_fileLabel = nullptr;
    DialogActionButton* m_save = nullptr;
};

} // namespace add_photo_dialog

QFuture<std::optional<PhotoUploadDraft>> showAddPhotoDialog(QWidget* context, FileOpenDialog& files,
                                                            const QString& initialType)
{
    QWidget* host = context ? context->window() : nullptr;
    // window() returns the widget itself when it has no parent, so it is a null context that ends
    // here, with a future already finished and empty.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<PhotoUploadDraft>());
    auto* dialog = new add_photo_dialog::AddPhotoDialog(host, files, initialType);
    QFuture<std::optional<PhotoUploadDraft>> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
