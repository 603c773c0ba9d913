// SPDX-License-Identifier: MIT
// The windows under a dark theme, as the X server shows them: the amount
// fields keep the skin's white, navy text and navy selection, readable at
// a contrast of at least 7:1, while the menus and tooltips take the
// theme's colours and stay readable. with_window_manager.sh runs it
// under openbox, once with Qt's palette set to Adwaita's dark colours here,
// and once with QT_QPA_PLATFORMTHEME=gtk3 and GTK_THEME=Adwaita:dark, where
// the palette is GTK's.
//
// What is measured is the picture on the screen, so anti-aliasing and the
// fonts' shapes may differ: the background is the commonest colour of the
// control's pixels, and the text's contrast is that of the pixel farthest
// from it in contrast, which a glyph's stem reaches at any font.
#include <QMenu>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "main_window_testing.h"

namespace {

// GTK's dark Adwaita: its window, view and selection colours.
QPalette adwaitaDark()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor view(0x2d, 0x2d, 0x2d);
    const QColor text(0xee, 0xee, 0xec);
    QPalette palette(window, window);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, view);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x1a, 0x1a, 0x1a));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x91, 0x91, 0x90));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x91, 0x91, 0x90));
    return palette;
}

// As the Web Content Accessibility Guidelines define them.
double relativeLuminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb first, QRgb second)
{
    const double lighter = std::max(relativeLuminance(first), relativeLuminance(second));
    const double darker = std::min(relativeLuminance(first), relativeLuminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

struct Readability {
    QRgb background = 0;
    double textContrast = 1.0;
};

Readability readabilityOf(const QImage& picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    }
    Readability readability;
    readability.background = std::max_element(counts.cbegin(), counts.cend(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
    for (const auto& [colour, count] : counts)
        readability.textContrast = std::max(readability.textContrast, contrast(colour, readability.background));
    return readability;
}

// What the X server shows of the widget, frame of a window included.
QImage onScreen(const QWidget& widget)
{
    const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

bool near(QRgb colour, QColor expected)
{
    constexpr int shadeTolerance = 8;
    return std::abs(qRed(colour) - expected.red()) <= shadeTolerance &&
        std::abs(qGreen(colour) - expected.green()) <= shadeTolerance &&
        std::abs(qBlue(colour) - expected.blue()) <= shadeTolerance;
}

QString described(const Readability& readability)
{
    return QStringLiteral("background %1, text contrast %2:1")
        .arg(QColor(readability.background).name())
        .arg(readability.textContrast, 0, 'f', 1);
}

bool isDark(QRgb colour)
{
    constexpr double darkLuminance = 0.2;
    return relativeLuminance(colour) < darkLuminance;
}

constexpr double fieldContrast = 7.0;
// The theme's own controls: the ordinary text's least contrast.
constexpr double themeContrast = 4.5;
constexpr int drawnTimeoutMs = 5000;

}  // namespace

class TestDarkTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void amountFieldsKeepTheSkinsColours_data();
    void amountFieldsKeepTheSkinsColours();
    void menusAndTooltipsFollowTheTheme_data();
    void menusAndTooltipsFollowTheTheme();

private:
    std::unique_ptr<TfrmMain> window_;
};

void TestDarkTheme::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
        QApplication::setPalette(adwaitaDark());
        QToolTip::setPalette(adwaitaDark());
    }
    // Without a dark theme in force the test would prove nothing.
    QVERIFY2(isDark(QApplication::palette().color(QPalette::Base).rgb()),
             qPrintable(QApplication::palette().color(QPalette::Base).name()));
}

void TestDarkTheme::init() { window_ = shownMainWindow(); }

void TestDarkTheme::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QToolTip::hideText();
    window_.reset();
}

void TestDarkTheme::amountFieldsKeepTheSkinsColours_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("background");

    const QColor white(Qt::white);
    const QColor navy(0x00, 0x00, 0x80);
    // clang-format off
    QTest::newRow("crown field, typed") << "edtSK" << false << white;
    QTest::newRow("euro field, the result") << "edtEURO" << false << white;
    QTest::newRow("crown field, selected") << "edtSK" << true << navy;
    QTest::newRow("euro field, selected") << "edtEURO" << true << navy;
    // clang-format on
}

// An amount wide enough that, selected, the selection covers most of the
// field.
void TestDarkTheme::amountFieldsKeepTheSkinsColours()
{
    QFETCH(QString, field);
    QFETCH(bool, selected);
    QFETCH(QColor, background);
    QTest::keyClicks(window_->edtSK, QStringLiteral("3012600000"));
    auto* edit = static_cast<AmountLineEdit*>(controlNamed(namedControls(*window_), field));
    edit->setFocus(Qt::TabFocusReason);
    if (selected)
        edit->selectAll();
    else
        edit->deselect();

    Readability readability;
    const bool drawn = QTest::qWaitFor(
        [&] {
            readability = readabilityOf(onScreen(*edit));
            return near(readability.background, background);
        },
        drawnTimeoutMs);
    QVERIFY2(drawn, qPrintable(described(readability)));
    QVERIFY2(readability.textContrast >= fieldContrast, qPrintable(described(readability)));
}

void TestDarkTheme::menusAndTooltipsFollowTheTheme_data()
{
    QTest::addColumn<QString>("popup");

    QTest::newRow("rounding menu") << "rounding menu";
    QTest::newRow("crown field's context menu") << "context menu";
    QTest::newRow("euro field's hint") << "hint";
}

void TestDarkTheme::menusAndTooltipsFollowTheTheme()
{
    QFETCH(QString, popup);
    if (popup == QLatin1String("rounding menu")) {
        window_->openRoundingMenuFromKeyboard();
    } else if (popup == QLatin1String("context menu")) {
        QTest::keyClick(window_->edtSK, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QToolTip::showText(window_->edtEURO->mapToGlobal(QPoint(8, 8)), window_->edtEURO->toolTip(), window_->edtEURO);
    }
    const auto shownPopup = []() -> QWidget* {
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto tip = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget* widget) {
            return widget->inherits("QTipLabel") && widget->isVisible();
        });
        return tip == windows.cend() ? nullptr : *tip;
    };
    QTRY_VERIFY(shownPopup() != nullptr);
    QWidget* shown = shownPopup();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    // Qt's GTK theme gives menus GTK's colours, but hints Qt's own light
    // yellow; either way the popup is as dark as the theme's colour for it.
    const QColor themeBackground = shown->inherits("QTipLabel") ? QToolTip::palette().color(QPalette::ToolTipBase)
                                                                : QApplication::palette().color(QPalette::Window);
    Readability readability;
    const bool drawn = QTest::qWaitFor(
        [&] {
            readability = readabilityOf(onScreen(*shown));
            return isDark(readability.background) == isDark(themeBackground.rgb()) &&
                readability.textContrast >= themeContrast;
        },
        drawnTimeoutMs);
    QVERIFY2(drawn, qPrintable(described(readability) + QStringLiteral(", the theme's ") + themeBackground.name()));
}

QTEST_MAIN(TestDarkTheme)
#include "test_dark_theme.moc"
