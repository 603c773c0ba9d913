// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Decides whether a display is named at all, and covers Qt's start for the case where one is named
// but cannot be opened. The guard installs guardMessage as Qt's message handler; the two share the
// three variables below, so guards must not overlap in time: a second one would save guardMessage
// as its own previous handler.
constexpr int noDisplayStatus = 1;

std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    // A string_view must not be built from a null pointer, so an unset variable reads the same as
    // an empty one.
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// A message of Qt's with its own copies of the texts its context points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
bool passMessagesAtOnce = false;

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (previousHandler != nullptr)
        previousHandler(type, context, text);
    else
        qt_message_output(type, context, text);
}

[[noreturn]] void endForWantOfDisplay()
{
    std::fputs("brevina: no display available: the window system could not be opened "
               "(QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY; QT_DEBUG_PLUGINS=1 shows why)\n",
               stderr);
    // std::_Exit may leave C streams unflushed.
    std::fflush(stderr);
    // Qt is half started: no destructor may run.
    std::_Exit(noDisplayStatus);
}

void guardMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Tested first, because Qt aborts the program once a handler returns from a fatal message.
    // Messages held so far are lost with the process.
    if (type == QtFatalMsg)
        endForWantOfDisplay();
    if (passMessagesAtOnce) {
        passOn(type, context, text);
        return;
    }
    // A null file or function name becomes an empty array, whose constData() is later an empty
    // string, not null.
    heldMessages.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                         QByteArray(context.category), text});
}

}  // namespace

WindowSystemKind hostWindowSystemKind()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return WindowSystemKind::Native;
#else
    return WindowSystemKind::DisplayServer;
#endif
}

DisplayEnvironment displayEnvironment()
{
    return {hostWindowSystemKind(), environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
            environmentValue("WAYLAND_DISPLAY")};
}

std::string missingDisplayReason(const WindowCommandLine& commandLine, const DisplayEnvironment& environment)
{
    if (environment.kind == WindowSystemKind::Native)
        return {};
    // With DISPLAY set to nothing and no options, nothing is named and the reason is returned;
    // with -platform alone the result is empty.
    const bool named = commandLine.platformGiven || commandLine.displayGiven || !environment.platform.empty() ||
        !environment.x11Display.empty() || !environment.waylandDisplay.empty();
    if (named)
        return {};
    return "brevina: no display available: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

WindowSystemStartGuard::WindowSystemStartGuard()
{
    // Set before the handler goes in, so the first message already finds it. Any value but an
    // empty one counts, even 0.
    passMessagesAtOnce = !qEnvironmentVariableIsEmpty("QT_DEBUG_PLUGINS");
    previousHandler = qInstallMessageHandler(guardMessage);
}

WindowSystemStartGuard::~WindowSystemStartGuard()
{
    // The old handler returns first, so a message raised during the loop below is not held again.
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> messages = std::exchange(heldMessages, {});
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        passOn(message.type, context, message.text);
    }
}
