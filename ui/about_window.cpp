// SPDX-License-Identifier: MIT
#include "about_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include <utility>

#include "readable_text.h"
#include "screen_placement.h"
#include "screen_reader.h"
#include "shared_texts.h"
#include "skin_picture.h"
#include "window_keys.h"
#include "x11_tool_window.h"

namespace {

// Where the window first appears, and its fixed client size, in the pixels
// of a 96 DPI screen.
constexpr QPoint windowPosition(370, 247);
constexpr int clientWidth = 469;
constexpr int clientHeight = 334;

// Both pictures are wider than the window and start one pixel left of it, so
// that the window shows their columns 1 to 469. Image2 also starts one pixel
// above the window and covers Image1's top rows 78 to 88.
constexpr QRect Image1Geometry(-1, 78, 473, 257);
constexpr QRect Image2Geometry(-1, -1, 474, 90);

// A tool window: a thin frame and a small caption with only a close box, and
// no taskbar entry. It has no parent widget, so it stacks as the main
// window's sibling rather than staying on top of it.
constexpr Qt::WindowFlags toolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The texts of both pictures, where the pictures show them, in client
// coordinates: a block's bold first line is its heading. A screen reader's
// review of the window reads as one line the texts (and the picture
// buttons) whose bands overlap with their vertical centres at most 5 pixels
// apart; so of the texts side by side, one reaches lower than the other
// (the slogan's band ends above the advertisement's last line, the maker's
// heading reaches over his first line), and each reads on its own.
struct TextBlock {
    QStringList lines;
    bool headed;
    QRect heading;
    QRect body;
};

QList<TextBlock> textBlocks()
{
    return {
        {{sharedTexts::about::slogan().join(u' ')}, false, {}, QRect(18, 16, 156, 44)},
        {sharedTexts::about::advert(), false, {}, QRect(202, 30, 250, 44)},
        {{sharedTexts::about::heading()}, true, QRect(16, 91, 436, 18), {}},
        {sharedTexts::about::introduction(), false, {}, QRect(16, 116, 436, 28)},
        {sharedTexts::about::maker(), true, QRect(66, 150, 150, 26), QRect(66, 163, 150, 80)},
        {sharedTexts::about::disclaimer(), true, QRect(220, 150, 232, 13), QRect(220, 163, 232, 28)},
        {sharedTexts::about::instructions(), true, QRect(22, 248, 430, 13), QRect(22, 261, 430, 68)},
    };
}

// A paragraph reads as one text, its lines joined as the picture breaks them.
void addReadableTexts(QWidget* window)
{
    for (const TextBlock& block : textBlocks()) {
        QStringList body = block.lines;
        if (block.headed)
            new ReadableText(body.takeFirst(), ReadableText::Kind::Heading, block.heading, window);
        if (!body.isEmpty())
            new ReadableText(body.join(u' '), ReadableText::Kind::Paragraph, block.body, window);
    }
}

PictureControl* createPicture(QWidget* window, const char* fileName, QRect geometry)
{
    auto* picture =
        new PictureControl(skinPicture(QString::fromLatin1(fileName)), PictureControl::Transparency::Opaque, window);
    picture->setGeometry(geometry);
    return picture;
}

}  // namespace

QUrl downloadPageUrl() { return homeSiteUrl(sharedTexts::downloadPage()); }

TfrmAbout::TfrmAbout(QWidget* parent)
    : QWidget(parent, toolWindowFlags),
      Image1(createPicture(this, "about-info.bmp", Image1Geometry)),
      Image2(createPicture(this, "about-strip.bmp", Image2Geometry)),
      openUrl_(desktopUrlOpener())
{
    setWindowTitle(sharedTexts::about::title());
    setFixedSize(clientWidth, clientHeight);
    move(windowPosition);
    // The button face colour, seen only where no picture covers the window.
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);

    addReadableTexts(this);
    screen_reader::describeWindow(this, windowTitle(),
                                  QStringLiteral("Čo program robí, kto ho vyrába a ako sa používa."));
    setHints(hintTable());
    bindKeys();
    connect(Image1, &PictureControl::clicked, this, &TfrmAbout::Image1Click);
    connect(Image2, &PictureControl::clicked, this, &TfrmAbout::Image2Click);
}

void TfrmAbout::setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

void TfrmAbout::setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

QList<ControlHint> TfrmAbout::hintTable() const
{
    return {
        {Image1, sharedTexts::controls::Image1::name(), sharedTexts::controls::Image1::description()},
        {Image2, sharedTexts::controls::Image2::name(), sharedTexts::controls::Image2::description()},
    };
}

void TfrmAbout::bindKeys()
{
    window_keys::bind(this, window_keys::hideAbout(), Qt::WindowShortcut, [this] { hideAndReturnToMainWindow(); });
    window_keys::bind(this, window_keys::closeWindow(), Qt::WindowShortcut, [this] { close(); });
}

void TfrmAbout::Show()
{
    if (!isVisible())
        placeBeforeShowing();
    // Minimised by the window manager, the window is still visible to Qt,
    // and neither showing nor raising it brings it back.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (placement_) {
        if (windowHandle()->isExposed())
            placeFrameInsideScreen();
        else
            windowHandle()->installEventFilter(this);
    }
    raise();
    activateWindow();
}

void TfrmAbout::setVisible(bool visible)
{
    if (visible && !isVisible())
        markAsX11ToolWindow(this);
    QWidget::setVisible(visible);
}

void TfrmAbout::Image1Click() { hideAndReturnToMainWindow(); }

// Whether a browser opens is not the window's concern; it closes either way.
void TfrmAbout::Image2Click()
{
    openUrl_(downloadPageUrl());
    hideAndReturnToMainWindow();
}

// The close box and Alt+F4 only hide the window; the close request is
// refused, so that closing it never counts as closing the program's last
// window.
void TfrmAbout::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hideAndReturnToMainWindow();
}

void TfrmAbout::hideAndReturnToMainWindow()
{
    hide();
    if (mainWindow_ && mainWindow_->isVisible())
        mainWindow_->activateWindow();
}

// Shown from hidden while the main window is on another screen, the window
// comes to that screen at the same place relative to the screen's corner.
// Either way it is kept inside the available area of its screen, so that a
// small screen or a large scale does not cut it. It is placed with the frame
// as Qt knows it now; a window that has never been mapped reads as having
// none, so once the window manager has framed the mapped window, the place
// is set again with the real frame.
void TfrmAbout::placeBeforeShowing()
{
    QScreen* current = QGuiApplication::screenAt(pos());
    if (current == nullptr)
        current = screen();
    QScreen* target = mainWindow_ ? mainWindow_->screen() : nullptr;
    if (target == nullptr)
        target = current;
    if (target == nullptr) {
        placement_.reset();
        return;
    }
    QPoint corner = pos();
    if (current != nullptr && target != current)
        corner = positionOnOtherScreen(QRect(pos(), frameGeometry().size()), current->geometry(), target->geometry());
    placement_ = Placement{corner, wholeAvailableArea(*target)};
    move(positionInside(QRect(corner, frameGeometry().size()), placement_->area));
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (placement_)
            placeFrameInsideScreen();
    }
    return QWidget::eventFilter(watched, event);
}

// Once mapped, the window manager's frame is known: the frame goes where it
// belongs, if it is not there already.
void TfrmAbout::placeFrameInsideScreen()
{
    const Placement placement = *std::exchange(placement_, std::nullopt);
    const QRect frame = windowHandle()->frameGeometry();
    const QPoint corner = positionInside(QRect(placement.frameCorner, frame.size()), placement.area);
    if (corner == frame.topLeft())
        return;
    // The client area's place, which the window manager keeps as it is.
    const QMargins margins = windowHandle()->frameMargins();
    windowHandle()->setPosition(corner + QPoint(margins.left(), margins.top()));
}
