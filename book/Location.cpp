#include "book/Location.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include "book/Book.h"

namespace book::detail {
namespace {

[[noreturn]] void Fail(const QString& message) { throw BookError(message.toStdString()); }

bool IsUrl(const QString& text)
{
    return text.startsWith(QLatin1String("postgresql://"))
           || text.startsWith(QLatin1String("postgres://"));
}

}  // namespace

Location ReadLocation(const QString& text)
{
    Location location;
    location.shown = text;
    if (text.isEmpty())
        Fail(QStringLiteral("no set-up book was named"));
    if (!IsUrl(text)) {
        if (text.contains(QLatin1String("://")))
            Fail(QStringLiteral("%1 is neither a file nor a postgresql:// URL").arg(text));
        location.path = QFileInfo(text).absoluteFilePath();
        return location;
    }

    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        Fail(QStringLiteral("%1 is not a usable URL: %2").arg(text, url.errorString()));
    if (!url.password().isEmpty()) {
        Fail(QStringLiteral("%1 holds a password; put it in ~/.pgpass or PGPASSWORD instead, so "
                            "that it is not shown in the clear")
                 .arg(url.toString(QUrl::RemovePassword)));
    }
    location.engine = Engine::Postgres;
    location.shown = url.toString();
    location.user = url.userName();
    location.host = url.host();
    location.port = url.port(-1);
    location.database = url.path().mid(1);
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("host"))
            location.host = value;
        else
            Fail(QStringLiteral("%1: the only option a book URL takes is host=, not %2")
                     .arg(text, key));
    }
    if (location.database.isEmpty() || location.database.contains(u'/'))
        Fail(QStringLiteral("%1 names no database: postgresql://user@host/dbname").arg(text));
    return location;
}

}  // namespace book::detail
