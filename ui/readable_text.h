// SPDX-License-Identifier: MIT
// Text that a picture shows, for screen readers: an invisible control laid
// over the part of the picture that shows the text. It draws nothing and
// lets the mouse through to the picture below it, so that the window looks
// and answers the mouse as before; assistive technology finds the text in it
// as a heading or a paragraph, where the picture shows it.
#pragma once

#include <QString>
#include <QWidget>

class ReadableText : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Heading, Paragraph };

    ReadableText(const QString& text, Kind kind, QRect geometry, QWidget* parent);

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
