// SPDX-License-Identifier: MIT
// The borderless line edit of each of the calculator's two amount fields,
// with the handlers that see a typed character before it is inserted and the
// focus leaving for the other field. The calculator reaches it through a
// LineEditAmountField (line_edit_amount_field.h); as a QLineEdit it is Qt's
// own, text() and setText() included.
//
// A field holds at most maximumLength characters, far more than any amount
// the calculator can convert (the largest has under 5000): a longer paste or
// drop keeps only as much of its beginning as fits, in whole characters, so
// that neither laying out nor painting a huge text can stall the window.
#pragma once

#include <QLineEdit>

class QPainter;

#include <functional>
#include <utility>

class AmountLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using KeyPressHandler = std::function<void(char32_t& key)>;
    using ExitHandler = std::function<void()>;

    // In UTF-16 code units, as QLineEdit counts them.
    static constexpr int maximumLength = 16384;

    // The initial text is set before any handler is bound, so it runs none.
    AmountLineEdit(const QString& initialText, QWidget* parent);

    // Sees every typed character before it is inserted and may replace it.
    // Pasted text does not pass it.
    void setKeyPressHandler(KeyPressHandler handler);
    // Runs when the keyboard focus moves to another control of this window,
    // not when the window loses the focus or a menu opens.
    void setExitHandler(ExitHandler handler);
    // Drops both handlers, so that nothing runs while the window dies.
    void unbindHandlers();

    // Whether the text goes on beyond the field's right or left edge, where
    // the field fades it out to show so. The whole text stays the field's
    // text, and so its accessible value.
    bool textCutAtRight() const;
    bool textCutAtLeft() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void openContextMenuAtCaret();
    // The part of the field where the text is drawn, and where the text
    // starts and ends on the same line, in the field's coordinates.
    QRect textArea() const;
    std::pair<int, int> textExtent() const;
    // Whether the text is cut at the left and at the right: both from one
    // measure of the text, which every paint needs.
    std::pair<bool, bool> textCuts() const;
    // The widths of the shown text and of its part before the caret, with
    // what they were measured for.
    struct TextWidths {
        QString text;
        int caret = -1;
        QFont font;
        int beforeCaret = 0;
        int whole = 0;
    };
    const TextWidths& textWidths() const;
    void fadeCutEdges(QPainter& painter, bool cutAtLeft, bool cutAtRight) const;
    // The typed text with each character passed through the key-press handler.
    QString keyPressHandled(const QString& typed) const;

    KeyPressHandler keyPressHandler_;
    ExitHandler exitHandler_;
    mutable TextWidths widths_;
};
