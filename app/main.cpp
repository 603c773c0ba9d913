// SPDX-License-Identifier: MIT
// The program entry: the command line, the application object, the two
// windows in their fixed order, and the event loop until the close button
// ends it.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <optional>
#include <span>

#include "about_window.h"
#include "answer_before_windows.h"
#include "brevina_version.h"
#include "display_check.h"
#include "display_platform.h"
#include "main_window.h"
#include "program_icon.h"

namespace {

// Qt's own texts, such as the amount fields' context menu, in the user's
// language where Qt has a translation for it.
void installQtTranslation(QApplication& application, QTranslator& translator)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        application.installTranslator(&translator);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    if (const std::optional<int> status = answerBeforeWindows(arguments))
        return *status;

    // The windows are laid out in whole pixels: a screen at 150 % is drawn
    // at twice the size (with the double-size skin) rather than at a
    // fraction that would blur every line of the skin.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    preferXWaylandOnWayland();
    // Until the window system has started, a failure to reach it ends the
    // program with one line instead of Qt's abort.
    std::optional<WindowSystemStartGuard> startGuard(std::in_place);
    QApplication application(argc, argv);
    startGuard.reset();
    // The name is also what the taskbar and the task switcher show. It is not
    // set as a separate display name, which Qt would append to every window
    // title, the about window's "O programe..." included.
    QApplication::setApplicationName(QStringLiteral("Brevina"));
    QApplication::setApplicationVersion(QStringLiteral(BREVINA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brevina"));
    publishProgramIcon();
    QTranslator qtTranslation;
    installQtTranslation(application, qtTranslation);

    TfrmMain frmMain;
    TfrmAbout frmAbout;
    frmMain.setAboutWindow(&frmAbout);

    frmMain.show();
    return QApplication::exec();
}
