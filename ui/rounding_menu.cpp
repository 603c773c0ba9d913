// SPDX-License-Identifier: MIT
#include "rounding_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>

#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// A caption as it reads, without its access key's mark and the blanks.
QString spokenCaption(const QAction* item) { return item->text().remove(u'&').trimmed(); }

// The captions start with two blanks and then the access key, the digit of
// the precision: the keys 2, 3 and 4 choose while the menu is open.
std::array<QAction*, brevina::precisionCount> addRadioItems(QMenu* menu)
{
    auto* group = new QActionGroup(menu);
    // An exclusive group never unmarks the item that is chosen again.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    std::array<QAction*, brevina::precisionCount> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view places = brevina::precisionRows[i].decimalPlaces;
        const QString caption =
            QStringLiteral("  &") + QString::fromUtf8(places.data(), static_cast<qsizetype>(places.size()));
        items[i] = menu->addAction(caption);
        items[i]->setCheckable(true);
        group->addAction(items[i]);
    }
    return items;
}

}  // namespace

RoundingMenu::RoundingMenu(QWidget* parent)
    : QMenu(parent),
      heading(addAction(QStringLiteral("&Zaokrúhliť na:"))),
      items_(addRadioItems(this))
{
    heading->setEnabled(false);
    item(brevina::startingPrecision)->setChecked(true);
}

QAction* RoundingMenu::markedItem() const { return items_.front()->actionGroup()->checkedAction(); }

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
