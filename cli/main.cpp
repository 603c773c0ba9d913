#include <iostream>
#include <span>

#include "converter_program.h"

int main(int argc, char** argv)
{
    // Unsynchronised streams buffer whole blocks: a long price list is read
    // and written in large pieces, not line by line.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    return brevina::cli::runConverter(arguments, std::cin, std::cout, std::cerr);
}
