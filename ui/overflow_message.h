// SPDX-License-Identifier: MIT
// An error raised inside the amount fields' handlers, such as "Floating point
// overflow", is shown to the user in a message box. The box opens only once
// the running handlers have all returned, so that it never interrupts a
// conversion half-way.
#pragma once

#include <string_view>

class QWidget;

void showErrorWhenIdle(QWidget* window, std::string_view message);
