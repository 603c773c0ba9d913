// SPDX-License-Identifier: MIT
// How a web address reaches the user's browser. Replaceable, so that tests
// can watch which address a link asks for without starting a browser.
#pragma once

#include <QUrl>

#include <functional>

using UrlOpener = std::function<void(const QUrl& address)>;

// Hands the address to the desktop's browser and ignores whether one opens.
UrlOpener desktopUrlOpener();

// The home page address as the banner's hint shows it, without a scheme.
QString homePageAddress();
// A page of the home site as it is opened, from its address as a hint shows
// it: over https, since a download fetched over plain http can be tampered
// with on its way.
QUrl homeSiteUrl(const QString& address);
// The home page as it is opened.
QUrl homePageUrl();
