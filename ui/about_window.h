// SPDX-License-Identifier: MIT
// frmAbout, the about window: what the program does, who made it and how to
// use it, and a link to the download page. A small tool window with only a
// close box, made of two pictures: the advertisement strip Image2 at the top,
// lying over the information panel Image1 below it. It is created hidden at
// start and only ever shown and hidden afterwards; closing it in any way
// hides it where it is, so the next Show brings it back at that place.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

#include "control_hints.h"
#include "picture_control.h"
#include "url_opener.h"

// The download page as it is opened, over https.
QUrl downloadPageUrl();

class TfrmAbout : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // The window that gets the focus back when this one closes, and whose
    // screen this one follows when it is shown.
    void setMainWindow(QWidget* mainWindow);
    // How the download link reaches the browser.
    void setUrlOpener(UrlOpener opener);

    // In creation order: Image2 lies above Image1 and receives the mouse on
    // the rows where they overlap.
    PictureControl* const Image1;
    PictureControl* const Image2;

    // Shows the window in front of the others with the focus in it and
    // returns at once. Shown while visible, it only comes to the front.
    void Show();

    void Image1Click();
    void Image2Click();

    // Each time the window is shown, also when the minimised program is
    // restored, the window system hears again that it is a tool window.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Watches its own window system window for the moment it is mapped.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<ControlHint> hintTable() const;
    void bindKeys();
    void hideAndReturnToMainWindow();
    void placeBeforeShowing();
    void placeFrameInsideScreen();

    // Where the window goes when it is shown from hidden: its frame's
    // top-left corner where it was, or, when it follows the main window to
    // another screen, at the same offset from that screen's corner; in both
    // cases kept inside the available area of that screen. The frame is
    // known only once the window manager has framed the mapped window, so
    // the place is set again then.
    struct Placement {
        QPoint frameCorner;
        QRect area;
    };
    std::optional<Placement> placement_;

    QPointer<QWidget> mainWindow_;
    UrlOpener openUrl_;
};
