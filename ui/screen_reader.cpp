// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "picture_control.h"

namespace screenReader {
namespace {

// A picture control as assistive technology sees it. The role is read each
// time rather than fixed at creation, because Qt may build the interface
// before the control has been given its name.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureControl* picture) : QAccessibleWidget(picture) { }

    QAccessible::Role role() const override { return isButton() ? QAccessible::Button : QAccessible::Graphic; }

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

QAccessibleInterface* pictureInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureControl::staticMetaObject.className()))
        return new AccessiblePicture(static_cast<PictureControl*>(object));
    return nullptr;
}

void installPictureInterfaceOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

// Qt tells assistive technology of every write, so only changes are written.
void describe(QWidget* control, const QString& name, const QString& description)
{
    installPictureInterfaceOnce();
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

}  // namespace screenReader
