// SPDX-License-Identifier: MIT
#include "rounding_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QString>

#include <cstddef>
#include <string_view>

namespace {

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
