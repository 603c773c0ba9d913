// SPDX-License-Identifier: MIT
// The skin's pictures come from the resources at ":/skin/". Each exists at its
// designed size and at twice that size as "name@2x.ext", which is used on
// screens of 150 % and more so that the skin stays sharp there.
#pragma once

#include <QPixmap>
#include <QString>

// A picture by its file name, e.g. "title.bmp". A missing picture is a null
// pixmap, and the control that shows it stays empty.
QPixmap skinPicture(const QString& fileName);
