// SPDX-License-Identifier: MIT
#include "url_opener.h"

#include <QDesktopServices>

UrlOpener desktopUrlOpener()
{
    return [](const QUrl& address) { QDesktopServices::openUrl(address); };
}

QString homePageAddress() { return QStringLiteral(BREVINA_HOME_PAGE); }

QUrl homePageUrl() { return QUrl(QStringLiteral("http://") + homePageAddress()); }
