// SPDX-License-Identifier: MIT
#include "amount_line_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

#include "skin_colours.h"
#include "whole_character_validator.h"

namespace {

// The text "MS Sans Serif" is drawn in where that font is installed; any
// sans-serif of the same pixel size stands in for it elsewhere.
QFont amountFont()
{
    constexpr int fontPixelSize = 16;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(fontPixelSize);
    return font;
}

// Whether QLineEdit would insert the key's text rather than treat the key as
// a shortcut or a movement.
bool insertsText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || !(text.at(0).isPrint() || text.at(0).isHighSurrogate()))
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl+Alt is how AltGr arrives on some systems; it still types.
    const bool control = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    return !control && !modifiers.testFlag(Qt::MetaModifier);
}

// Shift+F10 opens the context menu in desktop programs, as the Menu key
// does; Qt on Linux knows only the Menu key.
bool opensContextMenu(const QKeyEvent& event)
{
    return event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
}

// The field lies in a white box of the skin's picture, so its colours are
// the skin's in every colour group, whatever the system's theme: a dark
// theme's base under the navy text would leave the amount unreadable.
QPalette skinColours(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, skin::white);
        palette.setColor(group, QPalette::Text, skin::amountText);
        palette.setColor(group, QPalette::Highlight, skin::amountText);
        palette.setColor(group, QPalette::HighlightedText, skin::white);
    }
    return palette;
}

}  // namespace

AmountLineEdit::AmountLineEdit(const QString& initialText, QWidget* parent) : QLineEdit(initialText, parent)
{
    setFrame(false);
    setMaxLength(maximumLength);
    setValidator(new WholeCharacterValidator(this));
    setFont(amountFont());
    setPalette(skinColours(palette()));
}

void AmountLineEdit::setKeyPressHandler(KeyPressHandler handler) { keyPressHandler_ = std::move(handler); }

void AmountLineEdit::setExitHandler(ExitHandler handler) { exitHandler_ = std::move(handler); }

void AmountLineEdit::unbindHandlers()
{
    keyPressHandler_ = {};
    exitHandler_ = {};
}

void AmountLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (opensContextMenu(*event)) {
        openContextMenuAtCaret();
        return;
    }
    if (!keyPressHandler_ || !insertsText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent handled(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), keyPressHandled(event->text()),
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&handled);
    event->setAccepted(handled.isAccepted());
}

// As the Menu key opens it: at the caret.
void AmountLineEdit::openContextMenuAtCaret()
{
    const QPoint caret = cursorRect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
    QCoreApplication::sendEvent(this, &menuEvent);
}

QString AmountLineEdit::keyPressHandled(const QString& typed) const
{
    QString handled;
    for (const uint code : typed.toUcs4()) {
        auto key = static_cast<char32_t>(code);
        keyPressHandler_(key);
        handled += QString::fromUcs4(&key, 1);
    }
    return handled;
}

// QLineEdit draws its text this many pixels inside its contents rectangle.
constexpr int textMargin = 2;
// How far the fade at a cut edge reaches into the field; its outer quarter
// is the field's plain white, so that no half character shows at the edge.
constexpr int fadeWidth = 12;
constexpr qreal solidFrom = 0.75;

QRect AmountLineEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.marginsRemoved(margins).adjusted(textMargin, 0, -textMargin, 0);
}

// QLineEdit tells only where its caret is; the text's start lies the width
// of the text before the caret to the left of it. QLineEdit scrolls its text
// when it paints, so this is right from the first paint on.
std::pair<int, int> AmountLineEdit::textExtent() const
{
    const TextWidths& widths = textWidths();
    // The caret's rectangle is centred on the caret's x, with an even width.
    const QRect caret = cursorRect();
    const int caretX = (caret.left() + caret.right() + 1) / 2;
    const int start = caretX - widths.beforeCaret;
    return {start, start + widths.whole};
}

// Laying out the text is what costs: 16 384 characters take milliseconds,
// and every blink of the caret repaints. So the widths are measured again
// only when the text, the caret's place or the font changed.
const AmountLineEdit::TextWidths& AmountLineEdit::textWidths() const
{
    const QString shown = displayText();
    const int caret = cursorPosition();
    if (shown != widths_.text || caret != widths_.caret || font() != widths_.font) {
        const QFontMetrics metrics = fontMetrics();
        widths_ = {shown, caret, font(), metrics.horizontalAdvance(shown.left(caret)),
                   metrics.horizontalAdvance(shown)};
    }
    return widths_;
}

std::pair<bool, bool> AmountLineEdit::textCuts() const
{
    const auto [start, end] = textExtent();
    const QRect area = textArea();
    return {start<area.left(), end> area.right() + 1};
}

bool AmountLineEdit::textCutAtRight() const { return textCuts().second; }

bool AmountLineEdit::textCutAtLeft() const { return textCuts().first; }

void AmountLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const auto [cutAtLeft, cutAtRight] = textCuts();
    if (!cutAtLeft && !cutAtRight)
        return;
    QPainter painter(this);
    fadeCutEdges(painter, cutAtLeft, cutAtRight);
}

// The text fades into the field's white where it goes on out of sight.
void AmountLineEdit::fadeCutEdges(QPainter& painter, bool cutAtLeft, bool cutAtRight) const
{
    const QRect area = rect();
    const QColor base = palette().color(QPalette::Base);
    QColor clear = base;
    clear.setAlpha(0);
    if (cutAtRight) {
        const QRect edge(area.right() + 1 - fadeWidth, area.top(), fadeWidth, area.height());
        QLinearGradient fade(edge.left(), 0, edge.right() + 1, 0);
        fade.setColorAt(0.0, clear);
        fade.setColorAt(solidFrom, base);
        painter.fillRect(edge, fade);
    }
    if (cutAtLeft) {
        const QRect edge(area.left(), area.top(), fadeWidth, area.height());
        QLinearGradient fade(edge.left(), 0, edge.right() + 1, 0);
        fade.setColorAt(1.0 - solidFrom, base);
        fade.setColorAt(1.0, clear);
        painter.fillRect(edge, fade);
    }
}

void AmountLineEdit::focusOutEvent(QFocusEvent* event)
{
    // By the time the field hears of it, the application already names the
    // widget being entered; it is null when the whole window lost the focus,
    // and an opening menu leaves the focus where it was.
    const QWidget* entered = QApplication::focusWidget();
    const bool movedWithinWindow = event->reason() != Qt::PopupFocusReason && entered != nullptr && entered != this &&
        entered->window() == window();
    if (movedWithinWindow && exitHandler_)
        exitHandler_();
    QLineEdit::focusOutEvent(event);
}
