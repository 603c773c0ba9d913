// SPDX-License-Identifier: MIT
#include "url_opener.h"

#include <QDesktopServices>

// Opens addresses through the desktop's own handler, and forms the home site's https addresses
// from text that carries no scheme.
UrlOpener desktopUrlOpener()
{
    return [](const QUrl& address) { QDesktopServices::openUrl(address); };
}

QString homePageAddress() { return QStringLiteral(BREVINA_HOME_PAGE); }

QUrl homeSiteUrl(const QString& address) { return QUrl(QStringLiteral("https://") + address); }

QUrl homePageUrl() { return homeSiteUrl(homePageAddress()); }
