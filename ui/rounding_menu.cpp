// SPDX-License-Identifier: MIT
#include "rounding_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>

#include <utility>

namespace {

// A caption as it reads, without its access key's mark and the blanks.
QString spokenCaption(const QAction* item) { return item->text().remove(u'&').trimmed(); }

QAction* addRadioItem(QMenu* menu, QActionGroup* group, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setCheckable(true);
    group->addAction(item);
    return item;
}

}  // namespace

// The access keys Z, 2, 3 and 4 let the keys 2, 3 and 4 choose a precision
// while the menu is open. The captions start with two blanks.
RoundingMenu::RoundingMenu(QWidget* parent)
    : QMenu(parent),
      heading(addAction(QStringLiteral("&Zaokrúhliť na:"))),
      Round2(addRadioItem(this, new QActionGroup(this), QStringLiteral("  &2 desatinné miesta"))),
      Round3(addRadioItem(this, Round2->actionGroup(), QStringLiteral("  &3 desatinné miesta"))),
      Round4(addRadioItem(this, Round2->actionGroup(), QStringLiteral("  &4 desatinné miesta")))
{
    heading->setEnabled(false);
    // An exclusive group never unmarks the item that is chosen again.
    Round2->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    Round2->setChecked(true);
}

QString RoundingMenu::openedSentence() const
{
    const QString opened = QStringLiteral("Otvorila sa ponuka %1").arg(spokenCaption(heading));
    const QAction* highlighted = activeAction();
    if (highlighted == nullptr || highlighted == heading)
        return opened;
    return opened + u' ' + spokenCaption(highlighted) + u'.';
}

void RoundingMenu::showEvent(QShowEvent* event)
{
    opening_ = true;
    altHeldSinceOpening_ = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    QMenu::showEvent(event);
}

void RoundingMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);
    if (std::exchange(opening_, false))
        emit opened();
}

void RoundingMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt && altHeldSinceOpening_) {
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

void RoundingMenu::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt)
        altHeldSinceOpening_ = false;
    QMenu::keyReleaseEvent(event);
}
