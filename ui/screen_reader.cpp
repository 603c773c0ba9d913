// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
#include <QWidget>

#include "announcement.h"
#include "picture_control.h"
#include "readable_text.h"

namespace screen_reader {
namespace {

// A picture without a hint, or a drawing that the mouse passes through (the
// focus ring), unless it has something to say.
bool isDecoration(const QWidget* widget)
{
    const bool picture = qobject_cast<const PictureControl*>(widget) != nullptr;
    return (picture || widget->testAttribute(Qt::WA_TransparentForMouseEvents)) && widget->accessibleName().isEmpty();
}

// A picture control as assistive technology sees it. The role is read each
// time rather than fixed at creation, because Qt may build the interface
// before the control has been given its name.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureControl* picture) : QAccessibleWidget(picture) { }

    QAccessible::Role role() const override { return isButton() ? QAccessible::Button : QAccessible::Graphic; }

    // Decoration is not there for assistive technology, even when it asks
    // the picture itself.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!isButton())
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override { return isButton() ? QStringList{pressAction()} : QStringList{}; }

    // Pressing it does what a left click does.
    void doAction(const QString& actionName) override
    {
        if (isButton() && actionName == pressAction())
            emit picture()->clicked();
    }

private:
    PictureControl* picture() const { return static_cast<PictureControl*>(widget()); }
    bool isButton() const { return !picture()->accessibleName().isEmpty(); }
};

// A window of the program: a window, not Qt's default client area, and
// without the pictures that are only decoration among its children.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) { }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(children().indexOf(static_cast<QWidget*>(child->object())));
    }

    // The topmost child at the point, as the mouse finds it: the later of
    // two overlapping children lies above the earlier one.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QList<QWidget*> shown = children();
        for (auto child = shown.crbegin(); child != shown.crend(); ++child) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(*child);
            if (accessible != nullptr && !accessible->state().invisible && accessible->rect().contains(x, y))
                return accessible;
        }
        return nullptr;
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !isDecoration(child))
                shown.append(child);
        }
        return shown;
    }
};

// The programs's windows, by their class names.
QSet<QString>& windowClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureControl::staticMetaObject.className()))
        return new AccessiblePicture(static_cast<PictureControl*>(object));
    if (className == QLatin1String(ReadableText::staticMetaObject.className())) {
        auto* text = static_cast<ReadableText*>(object);
        return new QAccessibleWidget(
            text, text->kind() == ReadableText::Kind::Heading ? QAccessible::Heading : QAccessible::StaticText);
    }
    // A screen reader speaks a notification as it shows.
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (windowClasses().contains(className))
        return new AccessibleWindow(static_cast<QWidget*>(object));
    return nullptr;
}

void installInterfacesOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

// Qt tells assistive technology of every write, so only changes are written.
void describe(QWidget* control, const QString& name, const QString& description)
{
    installInterfacesOnce();
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void describeWindow(QWidget* window, const QString& name, const QString& description)
{
    windowClasses().insert(QString::fromLatin1(window->metaObject()->className()));
    describe(window, name, description);
}

}  // namespace screen_reader
