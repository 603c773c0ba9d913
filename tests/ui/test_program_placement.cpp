// SPDX-License-Identifier: MIT
// The real program's main window on a 1024 x 768 monitor under openbox
// (with_window_manager.sh --screen 1024x768 runs this test), read from the X
// server in device pixels: its size at 100 % and at 150 % (Qt's scale
// factor, or a screen whose DPI asks for 150 %, which the program draws at
// 200 %), and its place when a panel takes part of the screen. The panel is
// a dock window of the test's own with a strut, as a desktop's panel is;
// openbox takes it out of the area it offers windows (_NET_WORKAREA).
#include <QProcess>
#include <QRect>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr QRect screen(0, 0, 1024, 768);

// Where a panel stands: the edge it takes and how many device pixels of it.
enum class Edge { None, Right, Top, Bottom };

using Freed = std::unique_ptr<void, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const Freed reply(xcb_intern_atom_reply(connection,
                                            xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
                                            nullptr),
                      &std::free);
    return reply ? static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom : XCB_ATOM_NONE;
}

// A panel along one edge of the screen, as a desktop's panel is: a dock
// window with a strut that openbox keeps other windows out of.
class Panel {
public:
    Panel(xcb_connection_t* connection, Edge edge, int thickness) : connection_(connection)
    {
        xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const QRect area = areaOf(edge, thickness);
        window_ = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, root->root, static_cast<int16_t>(area.x()),
                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, root->root_visual, 0,
                          nullptr);
        const xcb_atom_t dock = atomNamed(connection, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window_, atomNamed(connection, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        // left, right, top, bottom, then the start and end of each along
        // its edge.
        uint32_t strut[12] = {};
        const auto length = static_cast<uint32_t>(thickness);
        switch (edge) {
        case Edge::Right:
            strut[1] = length;
            strut[7] = screen.bottom();
            break;
        case Edge::Top:
            strut[2] = length;
            strut[9] = screen.right();
            break;
        case Edge::Bottom:
            strut[3] = length;
            strut[11] = screen.right();
            break;
        case Edge::None: break;
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window_, atomNamed(connection, "_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window_, atomNamed(connection, "_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut);
        xcb_map_window(connection, window_);
        xcb_flush(connection);
    }

    ~Panel()
    {
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }

    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    static QRect areaOf(Edge edge, int thickness)
    {
        switch (edge) {
        case Edge::Right: return QRect(screen.right() + 1 - thickness, 0, thickness, screen.height());
        case Edge::Top: return QRect(0, 0, screen.width(), thickness);
        case Edge::Bottom: return QRect(0, screen.bottom() + 1 - thickness, screen.width(), thickness);
        case Edge::None: break;
        }
        return {};
    }

    // The rest of the screen.
    static QRect areaLeftBy(Edge edge, int thickness)
    {
        switch (edge) {
        case Edge::Right: return screen.adjusted(0, 0, -thickness, 0);
        case Edge::Top: return screen.adjusted(0, thickness, 0, 0);
        case Edge::Bottom: return screen.adjusted(0, 0, 0, -thickness);
        case Edge::None: break;
        }
        return screen;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
};

// The area openbox offers windows, as it tells them in _NET_WORKAREA.
QRect workArea(xcb_connection_t* connection)
{
    xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const Freed reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root->root, atomNamed(connection, "_NET_WORKAREA"),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    auto* property = static_cast<xcb_get_property_reply_t*>(reply.get());
    if (property == nullptr || property->format != 32 || property->value_len < 4)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property));
    return QRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                 static_cast<int>(values[3]));
}

// The X resources that a desktop sets for its programs, such as Xft.dpi;
// none when `resources` is empty.
bool setXResources(const QString& resources)
{
    if (resources.isEmpty())
        return QProcess::execute(QStringLiteral("xrdb"), {QStringLiteral("-remove")}) == 0;
    QProcess xrdb;
    xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-merge")});
    xrdb.write(resources.toUtf8());
    xrdb.closeWriteChannel();
    return xrdb.waitForFinished() && xrdb.exitStatus() == QProcess::NormalExit && xrdb.exitCode() == 0;
}

// The program's visible window, as `xdotool` reads it from the X server in
// device pixels: the window's place on the root window and its size.
struct ProgramWindow {
    xcb_window_t id;
    QRect geometry;
};

std::optional<ProgramWindow> programWindow()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                  QStringLiteral("brevina"), QStringLiteral("getwindowgeometry"), QStringLiteral("--shell")});
    if (!search.waitForFinished() || search.exitCode() != 0)
        return std::nullopt;
    qint64 values[5] = {-1, -1, -1, -1, 0};
    const QStringList names = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("WIDTH"),
                               QStringLiteral("HEIGHT"), QStringLiteral("WINDOW")};
    for (const QString& line : QString::fromLatin1(search.readAllStandardOutput()).split(u'\n')) {
        const qsizetype index = names.indexOf(line.section(u'=', 0, 0));
        if (index >= 0)
            values[index] = line.section(u'=', 1).toLongLong();
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return ProgramWindow{static_cast<xcb_window_t>(values[4]),
                         QRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                               static_cast<int>(values[3]))};
}

std::optional<QRect> programWindowGeometry()
{
    const std::optional<ProgramWindow> window = programWindow();
    return window ? std::optional<QRect>(window->geometry) : std::nullopt;
}

// The sizes of the icons in the window's _NET_WM_ICON, which taskbars and
// task switchers show: each a width, a height and its pixels; -1 for one
// that is not square.
QList<int> iconSizesOf(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr uint32_t mostWords = 1U << 20;
    const Freed reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atomNamed(connection, "_NET_WM_ICON"),
                                                XCB_ATOM_CARDINAL, 0, mostWords),
                               nullptr),
        &std::free);
    auto* property = static_cast<xcb_get_property_reply_t*>(reply.get());
    QList<int> sizes;
    if (property == nullptr || property->format != 32)
        return sizes;
    const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(property));
    for (uint32_t at = 0; at + 2 <= property->value_len;) {
        const uint32_t width = words[at];
        const uint32_t height = words[at + 1];
        sizes.append(width == height ? static_cast<int>(width) : -1);
        at += 2 + width * height;
    }
    return sizes;
}

QString describe(const std::optional<QRect>& geometry)
{
    return geometry ? QDebug::toString(*geometry) : QStringLiteral("no window");
}

}  // namespace

Q_DECLARE_METATYPE(Edge)

class TestProgramPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void mainWindowOnTheScreen_data();
    void mainWindowOnTheScreen();
    void iconForTheTaskbar();

private:
    xcb_connection_t* connection_ = nullptr;
};

void TestProgramPlacement::initTestCase()
{
    connection_ = xcb_connect(nullptr, nullptr);
    QVERIFY(xcb_connection_has_error(connection_) == 0);
    QTRY_COMPARE(workArea(connection_), screen);
}

void TestProgramPlacement::cleanupTestCase() { xcb_disconnect(connection_); }

void TestProgramPlacement::cleanup() { QVERIFY(setXResources(QString())); }

void TestProgramPlacement::mainWindowOnTheScreen_data()
{
    QTest::addColumn<QStringList>("environment");  // "NAME=value"
    QTest::addColumn<QString>("resources");  // X resources, as xrdb reads them
    QTest::addColumn<Edge>("panelEdge");
    QTest::addColumn<int>("panelThickness");  // in device pixels
    QTest::addColumn<QRect>("expected");  // in device pixels; x -1: just inside the area's right edge

    const QStringList none;
    const QString plain;
    const QString dpi144 = QStringLiteral("Xft.dpi: 144\n");
    const QStringList scaled150 = {QStringLiteral("QT_SCALE_FACTOR=1.5")};
    // clang-format off
    QTest::newRow("100 %: the designed place")
        << none << plain << Edge::None << 0 << QRect(482, 190, 292, 120);
    // 1.5 x (482 + 292) leaves the screen: the window comes left, whole.
    QTest::newRow("150 % by Qt's scale factor: half as large again, just inside")
        << scaled150 << plain << Edge::None << 0 << QRect(-1, 285, 438, 180);
    // Drawn at 200 %, sharp: (482, 190) is (964, 380), too far right.
    QTest::newRow("150 % by the screen's DPI: drawn at 200 %, just inside")
        << none << dpi144 << Edge::None << 0 << QRect(440, 380, 584, 240);
    QTest::newRow("a panel at the right: left of it")
        << none << plain << Edge::Right << 300 << QRect(1024 - 300 - 292, 190, 292, 120);
    QTest::newRow("a panel at the top: below it")
        << none << plain << Edge::Top << 250 << QRect(482, 250, 292, 120);
    QTest::newRow("a panel at the bottom at 200 %: above it")
        << none << dpi144 << Edge::Bottom << 300 << QRect(440, 768 - 300 - 240, 584, 240);
    // clang-format on
}

// The window's size and place as the X server has them, once the program has
// shown it: whole inside the area the window manager offers.
void TestProgramPlacement::mainWindowOnTheScreen()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, resources);
    QFETCH(Edge, panelEdge);
    QFETCH(int, panelThickness);
    QFETCH(QRect, expected);
    std::optional<Panel> panel;
    if (panelEdge != Edge::None)
        panel.emplace(connection_, panelEdge, panelThickness);
    const QRect area = Panel::areaLeftBy(panelEdge, panelThickness);
    QTRY_COMPARE(workArea(connection_), area);
    QVERIFY(setXResources(resources));
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    program.setProcessEnvironment(variables);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    program.start(QStringLiteral(BREVINA_PATH), {});
    QVERIFY(program.waitForStarted());

    std::optional<QRect> geometry;
    const auto placed = [&geometry, &expected, &area] {
        geometry = programWindowGeometry();
        if (!geometry || geometry->size() != expected.size() || geometry->y() != expected.y() ||
            !area.contains(*geometry))
            return false;
        // Moved just as far as it must: its right edge on the area's, to
        // within the rounding of a fractional scale.
        return expected.x() >= 0 ? geometry->x() == expected.x() : area.right() - geometry->right() <= 2;
    };
    const bool onScreen = QTest::qWaitFor(placed, 10000);
    program.terminate();
    QVERIFY(program.waitForFinished());
    QVERIFY2(onScreen, qPrintable(describe(geometry) + QStringLiteral(" in ") + QDebug::toString(area)));
}

// Every size of the program icon reaches the window system, for the title
// bar, the taskbar and the task switcher alike.
void TestProgramPlacement::iconForTheTaskbar()
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(BREVINA_PATH), {});
    QVERIFY(program.waitForStarted());

    const QList<int> expected = {16, 24, 32, 48, 64, 128, 256};
    QList<int> sizes;
    const bool published = QTest::qWaitFor(
        [this, &sizes, &expected] {
            const std::optional<ProgramWindow> window = programWindow();
            sizes = window ? iconSizesOf(connection_, window->id) : QList<int>();
            std::sort(sizes.begin(), sizes.end());
            return sizes == expected;
        },
        10000);
    program.terminate();
    QVERIFY(program.waitForFinished());
    QVERIFY2(published, qPrintable(QDebug::toString(sizes)));
}

QTEST_GUILESS_MAIN(TestProgramPlacement)
#include "test_program_placement.moc"
