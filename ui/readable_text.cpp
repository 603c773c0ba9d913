// SPDX-License-Identifier: MIT
#include "readable_text.h"

#include "screen_reader.h"

// The text becomes the widget's accessible name, and the interface factory in screen_reader reads
// kind_ to choose its role.
ReadableText::ReadableText(const QString& text, Kind kind, QRect geometry, QWidget* parent)
    : QWidget(parent),
      kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
    screen_reader::describe(this, text, QString());
}
