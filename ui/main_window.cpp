// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QWindow>

#include <cstdlib>
#include <utility>

#include "about_window.h"
#include "announcement.h"
#include "application_cursor.h"
#include "application_minimizer.h"
#include "compositor_move.h"
#include "decimal_separator.h"
#include "focus_ring.h"
#include "hint_style.h"
#include "overflow_message.h"
#include "precision_mark.h"
#include "screen_placement.h"
#include "screen_reader.h"
#include "shared_texts.h"
#include "skin_picture.h"
#include "window_keys.h"

namespace {

// The window is designed at 96 DPI in pixels; it never changes its size, and
// it moves only when the user drags it, or at start when its designed place
// would leave part of it off the screen (a small screen, or a large scale).
constexpr QPoint windowPosition(482, 190);
constexpr int clientWidth = 292;
constexpr int clientHeight = 120;
// Plain grey, seen only where no picture covers the window.
constexpr QRgb formColour = 0x808080;

// Each strip picture is 4 pixels narrower than its control and has a white
// margin of one pixel that lies outside the window, at x and y -1.
constexpr QRect imgTopGeometry(-1, -1, 298, 24);
constexpr QRect imgBannerGeometry(-1, 23, 298, 49);
constexpr QRect imgBottomGeometry(-1, 69, 298, 52);
constexpr QRect imgCloseGeometry(272, 3, 17, 17);
constexpr QRect imgMinimalizeGeometry(254, 3, 17, 17);
constexpr QRect imgAboutGeometry(236, 3, 17, 17);
constexpr QRect imgOptionsGeometry(218, 3, 17, 17);
// Inside the white boxes of the input panel; the euro field one pixel lower.
constexpr QRect edtSKGeometry(12, 87, 112, 20);
constexpr QRect edtEUROGeometry(166, 88, 112, 20);
// The white boxes themselves, which the focus ring lines.
constexpr QRect edtSKBox(10, 84, 116, 26);
constexpr QRect edtEUROBox(164, 84, 116, 26);
// The precision mark ends two pixels left of the options button.
constexpr int precisionMarkRight = 216;

// The rounding menu opens 120 pixels left of the options button, level with
// the button's bottom.
constexpr int menuLeftOfOptions = 120;
constexpr int menuBelowOptionsTop = 17;

PictureControl* createPicture(QWidget* window, const char* fileName, QRect geometry,
                              PictureControl::Transparency transparency)
{
    auto* picture = new PictureControl(skinPicture(QString::fromLatin1(fileName)), transparency, window);
    picture->setGeometry(geometry);
    return picture;
}

PictureControl* createStrip(QWidget* window, const char* fileName, QRect geometry)
{
    return createPicture(window, fileName, geometry, PictureControl::Transparency::Opaque);
}

PictureControl* createButton(QWidget* window, const char* fileName, QRect geometry)
{
    return createPicture(window, fileName, geometry, PictureControl::Transparency::BottomLeftColour);
}

AmountLineEdit* createField(QWidget* window, const QString& initialText, QRect geometry)
{
    auto* field = new AmountLineEdit(initialText, window);
    field->setGeometry(geometry);
    return field;
}

// The precision as a screen reader says it, as in the rounding menu.
QString precisionSentence(brevina::Precision precision)
{
    return QStringLiteral(" ") + sharedTexts::precisionSentence().arg(brevina::decimalsOf(precision));
}

// The converted amount as a screen reader says it; nothing while there is
// none.
QString resultSentence(const QString& result)
{
    return result.isEmpty() ? QString() : QStringLiteral(" Výsledok: %1.").arg(result);
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      imgTop(createStrip(this, "title.bmp", imgTopGeometry)),
      imgBanner(createStrip(this, "banner.bmp", imgBannerGeometry)),
      imgBottom(createStrip(this, "panel.bmp", imgBottomGeometry)),
      imgClose(createButton(this, "close.bmp", imgCloseGeometry)),
      imgMinimalize(createButton(this, "minimize.bmp", imgMinimalizeGeometry)),
      imgAbout(createButton(this, "about.bmp", imgAboutGeometry)),
      imgOptions(createButton(this, "options.bmp", imgOptionsGeometry)),
      edtSK(createField(this, QStringLiteral("Sk"), edtSKGeometry)),
      edtEURO(createField(this, QStringLiteral("€"), edtEUROGeometry)),
      PopupMenu1(new RoundingMenu(this)),
      precisionMark(new PrecisionMark(precisionMarkRight, this)),
      edtSKFocus(new FocusRing(edtSK, edtSKBox, this)),
      edtEUROFocus(new FocusRing(edtEURO, edtEUROBox, this)),
      edtSKField_(*edtSK),
      edtEUROField_(*edtEURO),
      conversion_(edtSKField_, edtEUROField_, [this](std::string_view message) { showErrorWhenIdle(this, message); }),
      minimizer_(new ApplicationMinimizer(this)),
      announcement_(new Announcement(this)),
      openUrl_(desktopUrlOpener())
{
    // The title is never drawn (the title strip is a picture), but tools that
    // look windows up by name read it from the window system.
    const QString name = QStringLiteral("Brevina");
    setWindowTitle(name);
    screen_reader::describeWindow(
        this, name, QStringLiteral("Prevodník slovenských korún na eurá a späť kurzom 30,126 Sk za euro."));
    setFixedSize(clientWidth, clientHeight);
    move(placeOnScreen(windowPosition, size()));
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, QColor(formColour));
    setPalette(formPalette);
    setAutoFillBackground(true);

    bindAmountFields();
    bindTitleStrip();
    bindButtons();
    bindRoundingMenu();
    bindKeys();
    bindResultAnnouncement();
    conversion_.FormCreate();
    setHints(hintTable());
    precisionMark->showPrecision(conversion_.roundingPrecision());
    readDecimalSeparator();

    // The first typed character replaces the placeholder.
    edtSK->setFocus(Qt::OtherFocusReason);
    edtSK->selectAll();
}

TfrmMain::~TfrmMain()
{
    // The fields outlive the conversion state while the window is torn down,
    // and the focus moves as they go.
    edtSKField_.unbindHandlers();
    edtEUROField_.unbindHandlers();
    edtSK->disconnect(this);
    edtEURO->disconnect(this);
    qApp->disconnect(this);
}

void TfrmMain::setAboutWindow(TfrmAbout* about)
{
    about_ = about;
    if (about_ != nullptr)
        about_->setMainWindow(this);
}

void TfrmMain::setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

void TfrmMain::bindAmountFields()
{
    edtSKField_.bindHandlers(conversion_.edtSKHandlers());
    edtEUROField_.bindHandlers(conversion_.edtEUROHandlers());
}

void TfrmMain::bindTitleStrip()
{
    connect(imgTop, &PictureControl::mousePressed, this, &TfrmMain::imgTopMouseDown);
    connect(imgTop, &PictureControl::mouseMoved, this, &TfrmMain::imgTopMouseMove);
    connect(imgTop, &PictureControl::mouseReleased, this, &TfrmMain::imgTopMouseUp);
    connect(imgBottom, &PictureControl::mouseMoved, this, [] { application_cursor::setDefault(); });
}

void TfrmMain::bindButtons()
{
    for (PictureControl* handControl : {imgClose, imgMinimalize, imgAbout, imgOptions, imgBanner})
        connect(handControl, &PictureControl::mouseMoved, this, [] { application_cursor::setHand(); });
    connect(imgClose, &PictureControl::clicked, this, &TfrmMain::imgCloseClick);
    connect(imgMinimalize, &PictureControl::clicked, this, &TfrmMain::imgMinimalizeClick);
    connect(imgAbout, &PictureControl::clicked, this, &TfrmMain::imgAboutClick);
    connect(imgOptions, &PictureControl::clicked, this, &TfrmMain::imgOptionsClick);
    connect(imgBanner, &PictureControl::clicked, this, &TfrmMain::imgBannerClick);
    imgOptions->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imgOptions, &QWidget::customContextMenuRequested, this, &TfrmMain::imgOptionsContextMenu);
}

void TfrmMain::bindRoundingMenu()
{
    // Queued, so that a choice takes effect once the menu has closed.
    for (const brevina::PrecisionRow& row : brevina::precisionRows) {
        connect(
            PopupMenu1->item(row.precision), &QAction::triggered, this,
            [this, precision = row.precision] { RoundClick(precision); }, Qt::QueuedConnection);
    }
}

// The rounding keys (Ctrl+2, Ctrl+3, ...) are the menu items' own, so that they
// run the same handlers; the window carries them while the menu is closed.
// The program's keys work in either window, the about window included; only
// Alt+F4 belongs to the window it is pressed in.
void TfrmMain::bindKeys()
{
    using namespace window_keys;
    for (const brevina::PrecisionRow& row : brevina::precisionRows) {
        QAction* item = PopupMenu1->item(row.precision);
        item->setShortcut(roundTo(row.precision));
        item->setShortcutContext(Qt::ApplicationShortcut);
        addAction(item);
    }
    bind(this, openRoundingMenu(), Qt::ApplicationShortcut, [this] { openRoundingMenuFromKeyboard(); });
    bind(this, showAbout(), Qt::ApplicationShortcut, [this] { imgAboutClick(); });
    bind(this, minimize(), Qt::ApplicationShortcut, [this] { imgMinimalizeClick(); });
    bind(this, quit(), Qt::ApplicationShortcut, [this] { imgCloseClick(); });
    bind(this, closeWindow(), Qt::WindowShortcut, [this] { imgCloseClick(); });
}

// A conversion writes its result into the field that does not have the
// focus, where a screen reader would not look, so the result is announced.
// It is also the last sentence of the focused field's description, for a
// screen reader's command that reads the focused control again. Qt tells
// assistive technology of the result field's new text as well. Moving the
// focus drops the sentence.
void TfrmMain::bindResultAnnouncement()
{
    for (AmountLineEdit* field : {edtSK, edtEURO}) {
        connect(field, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            if (focusWidget() == field)
                return;
            lastResult_ = text;
            describeForScreenReaders(hintTable());
            if (!text.isEmpty())
                announcement_->announce(resultSentence(text).trimmed());
        });
    }
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (lastResult_.isEmpty())
            return;
        lastResult_.clear();
        describeForScreenReaders(hintTable());
    });
    // Told once the menu is on the screen, with the item that the keyboard
    // has highlighted by then.
    connect(PopupMenu1, &RoundingMenu::opened, this, [this] { announcement_->announce(PopupMenu1->openedSentence()); });
}

QString TfrmMain::precisionAndResult() const
{
    return (precisionSentence(conversion_.roundingPrecision()) + resultSentence(lastResult_)).trimmed();
}

// The title strip and the input panel have no hint.
QList<ControlHint> TfrmMain::hintTable() const
{
    const QString precision = precisionSentence(conversion_.roundingPrecision());
    const QString result = resultSentence(lastResult_);
    namespace controls = sharedTexts::controls;
    const auto sentencesOf = [this, &precision, &result](const QWidget* field) {
        return focusWidget() == field ? precision + result : precision;
    };
    return {
        {imgBanner, controls::imgBanner::name(), controls::imgBanner::description()},
        {imgClose, QStringLiteral("Zavrieť"), QStringLiteral("Ukončí program.")},
        {imgMinimalize, QStringLiteral("Minimalizovať"), QStringLiteral("Minimalizuje okná programu.")},
        {imgAbout, controls::imgAbout::name(), controls::imgAbout::description()},
        {imgOptions, controls::imgOptions::name(), controls::imgOptions::description() + precision},
        {edtSK, controls::edtSK::name(), controls::edtSK::description() + sentencesOf(edtSK)},
        {edtEURO, controls::edtEURO::name(), controls::edtEURO::description() + sentencesOf(edtEURO)},
    };
}

void TfrmMain::readDecimalSeparator() { conversion_.setDecimalSeparator(decimalSeparatorOf(locale())); }

void TfrmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    imgCloseClick();
}

void TfrmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    QWidget::changeEvent(event);
}

void TfrmMain::imgTopMouseDown(QPoint position, Qt::MouseButton button)
{
    if (Dragging)
        return;
    // Where the window system cannot take the move, the window drags itself.
    if (button == Qt::LeftButton && compositorMovesWindows() && windowHandle() != nullptr &&
        windowHandle()->startSystemMove())
        return;
    Dragging = true;
    DragButton = button;
    DragX = position.x();
    DragY = position.y();
}

// Keeps the press point under the pointer. Moving the window sends no mouse
// event, and a repeated move to the same point changes nothing.
void TfrmMain::imgTopMouseMove(QPoint position)
{
    application_cursor::setDefault();
    if (!Dragging)
        return;
    const int left = position.x() + x() - DragX;
    const int top = position.y() + y() - DragY;
    move(left, top);
}

// The drag ends with the release of the button that started it, wherever the
// pointer is then.
void TfrmMain::imgTopMouseUp(QPoint, Qt::MouseButton button)
{
    if (Dragging && button == DragButton) {
        Dragging = false;
        DragButton = Qt::NoButton;
    }
}

// Ends the event loop; nothing is asked and nothing is saved. Qt's quit()
// would first close every window, and the about window refuses to close
// (it only hides), which would stop the quit whenever it is asked first.
void TfrmMain::imgCloseClick() { QCoreApplication::exit(EXIT_SUCCESS); }

void TfrmMain::imgMinimalizeClick() { minimizer_->minimize(); }

void TfrmMain::imgAboutClick()
{
    if (about_ != nullptr)
        about_->Show();
}

void TfrmMain::imgOptionsClick()
{
    const QPoint buttonCorner = pos() + imgOptions->pos();
    PopupMenu1->popup(buttonCorner + QPoint(-menuLeftOfOptions, menuBelowOptionsTop));
}

void TfrmMain::imgOptionsContextMenu(QPoint position) { PopupMenu1->popup(imgOptions->mapToGlobal(position)); }

void TfrmMain::openRoundingMenuFromKeyboard()
{
    imgOptionsClick();
    PopupMenu1->setActiveAction(PopupMenu1->markedItem());
}

void TfrmMain::imgBannerClick() { openUrl_(homePageUrl()); }

// On the title strip, in the focused field's description, and announced
// with the result that the new precision gives, in place of that result's
// own announcement.
void TfrmMain::showPrecision()
{
    precisionMark->showPrecision(conversion_.roundingPrecision());
    describeForScreenReaders(hintTable());
    announcement_->announce(precisionAndResult());
}

void TfrmMain::RoundClick(brevina::Precision precision)
{
    conversion_.RoundClick(precision);
    showPrecision();
}
