#pragma once

#include "devserver/ReceivedRequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

// One part of a multipart/form-data body as it came: its name and, for a file, the file name
// and content type exactly as its head spelled them, and its bytes.
struct MultipartPart
{
    QString name;
    bool isFile = false;
    QString fileName;
    QString contentType;
    QByteArray bytes;
};

// The parts of a multipart/form-data request, in order; none when the request is no such form.
std::optional<QList<MultipartPart>> readMultipartForm(const ReceivedRequest& request);

} // namespace zt::dev
