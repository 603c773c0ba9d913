// SPDX-License-Identifier: MIT
// frmMain, the program's working window: borderless, its whole look a skin of
// pictures. The title strip drags the window and carries four picture
// buttons (rounding options, about, minimise, close); the banner below it
// opens the home page; the input panel carries the crown and euro fields,
// which the calculator keeps in step.
#pragma once

#include <QPoint>
#include <QWidget>

#include "amount_line_edit.h"
#include "control_hints.h"
#include "fields/paired_fields.h"
#include "line_edit_amount_field.h"
#include "picture_control.h"
#include "rounding_menu.h"
#include "url_opener.h"

class Announcement;
class ApplicationMinimizer;
class FocusRing;
class PrecisionMark;
class TfrmAbout;

class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The window the about button shows; created after this one.
    void setAboutWindow(TfrmAbout* about);
    // How the banner's link reaches the browser.
    void setUrlOpener(UrlOpener opener);

    // The conversion state behind the two amount fields.
    const brevina::PairedFields& conversion() const { return conversion_; }

    // The controls in creation order: each lies above the ones before it and
    // receives the mouse where they overlap.
    PictureControl* const imgTop;
    PictureControl* const imgBanner;
    PictureControl* const imgBottom;
    PictureControl* const imgClose;
    PictureControl* const imgMinimalize;
    PictureControl* const imgAbout;
    PictureControl* const imgOptions;
    AmountLineEdit* const edtSK;
    AmountLineEdit* const edtEURO;
    RoundingMenu* const PopupMenu1;
    // Not of the designed skin: the precision in force on the title strip,
    // and the ring around the focused field's white box.
    PrecisionMark* const precisionMark;
    FocusRing* const edtSKFocus;
    FocusRing* const edtEUROFocus;

    // Whether the title strip is being dragged.
    bool dragging() const { return Dragging; }

    void imgTopMouseDown(QPoint position, Qt::MouseButton button);
    void imgTopMouseMove(QPoint position);
    void imgTopMouseUp(QPoint position, Qt::MouseButton button);
    void imgCloseClick();
    void imgMinimalizeClick();
    void imgAboutClick();
    void imgOptionsClick();
    void imgOptionsContextMenu(QPoint position);
    // From the keyboard: the menu as the options button opens it, with the
    // precision in force highlighted.
    void openRoundingMenuFromKeyboard();
    void imgBannerClick();
    // A choice of the rounding menu, or its key.
    void RoundClick(brevina::Precision precision);

protected:
    void changeEvent(QEvent* event) override;
    // A close request from the window system (Alt+F4, the taskbar) ends the
    // program like the close button.
    void closeEvent(QCloseEvent* event) override;

private:
    void bindAmountFields();
    void bindTitleStrip();
    void bindButtons();
    void bindRoundingMenu();
    void bindKeys();
    void bindResultAnnouncement();
    // Each hinted control with its hint and its description; the amount
    // fields' descriptions name the precision in force.
    QList<ControlHint> hintTable() const;
    void readDecimalSeparator();
    void showPrecision();
    // The precision in force, and the result while there is one, as a
    // screen reader is told them.
    QString precisionAndResult() const;

    // The drag by the title strip: from a press on it to the release of the
    // button that pressed, with where the press happened in imgTop.
    bool Dragging = false;
    Qt::MouseButton DragButton = Qt::NoButton;
    int DragX = 0;
    int DragY = 0;

    LineEditAmountField edtSKField_;
    LineEditAmountField edtEUROField_;
    brevina::PairedFields conversion_;
    ApplicationMinimizer* const minimizer_;
    // What a screen reader is told of results, precisions and the menu.
    Announcement* const announcement_;
    TfrmAbout* about_ = nullptr;
    UrlOpener openUrl_;
    // The amount the last conversion wrote, for screen readers.
    QString lastResult_;
};
