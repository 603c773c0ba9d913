// SPDX-License-Identifier: MIT
// The crown field and the euro field kept in step: every change of one
// field's text converts its amount into the other field at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "amount_text/conversion.h"
#include "amount_text/precision.h"
#include "fields/amount_field.h"
#include "number/extended.h"

namespace brevina {

class PairedFields {
public:
    // Called with overflowMessage when an amount exceeds the extended range.
    // It runs inside the handler chain; a window should show it only after the
    // chain has returned.
    using ErrorReporter = std::function<void(std::string_view message)>;

    // The fields must outlive this object. Their owner binds each field's
    // events to the handlers below, as edtSKHandlers() and edtEUROHandlers()
    // give them.
    PairedFields(AmountField& edtSK, AmountField& edtEURO, ErrorReporter reportError = {});

    // Each field's change, key-press and exit handlers, calling this object.
    FieldHandlers edtSKHandlers();
    FieldHandlers edtEUROHandlers();

    // Gives the conversion state its defaults: the starting precision (two
    // decimals), nothing remembered, both fields idle.
    void FormCreate();

    // Change handlers: clean the field's text ("." becomes ","; in the crown
    // field every e or E is removed, in the euro field it becomes ","), then,
    // unless the other field's handler is running, convert its amount into the
    // other field, or restore the last amount that parsed (both fields empty
    // when there is none). A call made while the same handler is already
    // running (its own field written inside it) is taken up by the running
    // call, so texts of any length need no deep nesting. An amount beyond the
    // number range is reported once and ends the handler without converting
    // or restoring; both fields go on converting afterwards.
    void edtSKChange();
    void edtEUROChange();

    // Key-press handlers: a typed "." is inserted as ",".
    void edtSKKeyPress(char32_t& key) const;
    void edtEUROKeyPress(char32_t& key) const;

    // Exit handlers: the focus moved to the other field; forget both
    // remembered amounts (the texts stay).
    void edtSKExit();
    void edtEUROExit();

    // A choice of the rounding menu: set the precision, then convert the
    // focused field's amount again.
    void RoundClick(Precision precision);

    // The separator the formatter writes before the decimals: the first
    // character of the user's locale decimal mark, "." when unknown. The
    // window sets it at start and when the regional settings change.
    void setDecimalSeparator(std::string separator);

    // The conversion state, as the window shows it and the tests check it.
    // The fields convert at the fixed rate, always.
    Extended rate() const { return fixedRate(); }
    Precision roundingPrecision() const { return RoundingPrecision; }
    const std::string& lastSK() const { return LastSK; }
    const std::string& lastEURO() const { return LastEURO; }
    bool skIdle() const { return SKIdle; }
    bool euroIdle() const { return EUROIdle; }

private:
    Precision RoundingPrecision = startingPrecision;  // the decimals of every converted amount
    std::string LastSK;  // last crown text that parsed, in point form
    std::string LastEURO;  // the same for euros
    bool SKIdle = true;  // false while edtSKChange runs
    bool EUROIdle = true;  // false while edtEUROChange runs

    // Whether a change handler is running, and whether its own field was
    // written again meanwhile (see runChangeHandler in paired_fields.cpp).
    struct HandlerRun {
        bool running = false;
        bool changedAgain = false;
    };

    // One direction of the pair: the field whose text changed and what its
    // handler reads and writes.
    struct Side {
        ConversionDirection direction;  // from this field into the other
        AmountField& field;
        AmountField& otherField;
        bool& idle;
        const bool& otherIdle;
        std::string& last;
        HandlerRun& run;
    };

    enum class PassEnd { Finished, Overflowed };

    Side crownSide();
    Side euroSide();
    void runChangeHandler(const Side& side);
    PassEnd runPass(const Side& side);
    PassEnd convertIntoOtherField(const Side& side, const std::string& pointForm);
    void reconvertFocusedField();
    void reportOverflow() const;

    AmountField& edtSK_;
    AmountField& edtEURO_;
    ErrorReporter reportError_;
    std::string decimalSeparator_ = ".";
    HandlerRun skRun_;
    HandlerRun euroRun_;
};

}  // namespace brevina
