// SPDX-License-Identifier: MIT
// Intentionally empty. qt_add_resources compiles the skin's pictures into an
// object library of their own, which every program that links brevina_assets
// receives; CMake still wants a static library to have a source of its own.
