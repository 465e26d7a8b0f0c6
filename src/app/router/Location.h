#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrlQuery>

#include <optional>

namespace zt {

// A place in the console: a path and its query ("/objects?hubId=H12&partition=3").
struct Location
{
    QString path = QStringLiteral("/");
    QUrlQuery query;

    static Location parse(const QString& text);
    // With every query value percent-encoded: an id cannot add parameters of its own.
    static Location make(const QString& path, const QList<QPair<QString, QString>>& query = {});

    std::optional<QString> queryValue(const QString& key) const;
    QString toString() const;
    bool operator==(const Location& other) const;
};

} // namespace zt
