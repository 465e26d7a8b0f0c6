#pragma once

#include "areas/objects/AddPhotoForm.h"

#include <QtCore/QFuture>

#include <optional>

class QWidget;

namespace zt {

class FileOpenDialog;

// "Add photo": the error box while there is an error, the name, the type drop-down, the file
// button ("Choose file" or the picked file's name), "Cancel" and "Save". Answers the draft, or
// none for "Cancel", Escape, a click beside the card or a context without a window.
QFuture<std::optional<PhotoUploadDraft>> showAddPhotoDialog(QWidget* context, FileOpenDialog& files,
                                                            const QString& initialType);

} // namespace zt
