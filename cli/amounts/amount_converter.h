// SPDX-License-Identifier: MIT
// amounts/: one amount cell: the grammar of amounts as price lists write
// them, the units, and the conversion through the core.
//
// One amount of brevina-convert's grammar (amount_grammar.h) converted by
// the core's conversion of the window, so that it gets the very digits the
// window shows for the same amount typed with a decimal comma.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "amount_text/conversion.h"
#include "amounts/currency_units.h"
#include "session/command_line.h"
#include "session/message_text.h"

namespace brevina::cli {

struct AmountResult {
    enum class Outcome {
        Converted,  // text holds the converted amount, such as "0,03 €"
        Empty,  // nothing but blanks: nothing to convert
        NotAnAmount,  // stop is the byte offset at which the text stops fitting
        Ambiguous,  // "1.000" and the like with DecimalMark::Either
        BeyondRange,  // the amount, or its value in crowns, exceeds the number range
    };
    Outcome outcome = Outcome::NotAnAmount;
    std::string_view text;  // valid until the next convert()
    std::size_t stop = 0;
    // For Converted, valid until the next convert(): the amount read, in the
    // point form the core reads ("-1000.50"), and the converted amount
    // without its unit ("-33,21").
    std::string_view pointForm;
    std::string_view number;
};

class AmountConverter {
public:
    // `euroUnit` is the unit written after a converted amount in euros: "€",
    // or "EUR" where the output's encoding has no euro sign.
    explicit AmountConverter(const ConvertOptions& options, std::string_view euroUnit = euroSign);

    // Converts `amount`, whose bytes it may overwrite: the point form is
    // built in place, so that a line of hundreds of megabytes is not held
    // twice. What a message quotes stays readable through quotedText().
    AmountResult convert(std::span<char> amount);

    // The text of the last amount for a message: the amount itself when it
    // did not fit, else its first bytes as they were before convert() (all a
    // message shows of it).
    std::string_view quotedText() const { return quoted_; }

private:
    ConversionDirection direction_;
    Precision decimals_;
    DecimalMark decimalMark_;
    std::string suffix_;  // " €", " EUR", " Sk", or nothing
    std::string text_;
    std::string_view quoted_;
    // Room for quotedCharacterLimit characters of at most 4 bytes each and
    // one more: as much as a message can show of an amount beyond the range.
    static constexpr std::size_t headBytes = 256;
    static_assert(quotedCharacterLimit * 4 < headBytes);
    std::array<char, headBytes> head_{};
};

}  // namespace brevina::cli
