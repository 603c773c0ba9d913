// SPDX-License-Identifier: MIT
// Every picture of Brevina's skin. Each function draws one picture at
// scale 1 (the picture itself) or 2 (its @2x twin) and returns it at
// device resolution; the sizes below are logical.
#pragma once

#include <QImage>
#include <QList>

namespace skin {

QImage drawTitleStrip(int scale);  // 294 × 24, imgTop
QImage drawBanner(int scale);  // 294 × 46, imgBanner
QImage drawInputPanel(int scale);  // 294 × 52, imgBottom

QImage drawCloseButton(int scale);  // 16 × 16, imgClose
QImage drawMinimizeButton(int scale);  // 16 × 16, imgMinimalize
QImage drawAboutButton(int scale);  // 16 × 16, imgAbout
QImage drawOptionsButton(int scale);  // 16 × 16, imgOptions

QImage drawAboutStrip(int scale);  // 479 × 88, the about window's Image2
QImage drawAboutInfo(int scale);  // 479 × 256, the about window's Image1

QImage drawProgramIcon(int scale);  // 32 × 32 with on/off alpha
// The program icon for the icon theme at one of themeIconSizes() pixels
// (no @2x twin: each size is a design of its own), with soft edges; the
// theme's 32-pixel icon is drawProgramIcon's.
QList<int> themeIconSizes();  // 16, 24, 48, 64, 128, 256
// The same icon at the sizes a web app's manifest needs; drawThemeIcon
// draws these too.
QList<int> webAppIconSizes();  // 192, 512
QImage drawThemeIcon(int size);
QImage drawHandCursor(int scale);  // 32 × 32, black, white and clear only

}  // namespace skin
