// SPDX-License-Identifier: MIT
// Which way an amount is converted: the one distinction between the crown
// field and the euro field, and between brevina-convert's --from sk and
// --from eur.
#pragma once

namespace brevina {

enum class ConversionDirection {
    CrownsToEuros,  // the amount is in crowns; divided by the rate
    EurosToCrowns,  // the amount is in euros; multiplied by the rate
};

}  // namespace brevina
