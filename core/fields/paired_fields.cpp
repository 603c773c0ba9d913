// SPDX-License-Identifier: MIT
#include "fields/paired_fields.h"

#include <utility>

#include "amount_text/conversion.h"
#include "fields/field_cleaning.h"

namespace brevina {

namespace {

void turnPointIntoComma(char32_t& key)
{
    if (key == U'.') {
        key = U',';
    }
}

}  // namespace

PairedFields::PairedFields(AmountField& edtSK, AmountField& edtEURO, ErrorReporter reportError)
    : edtSK_(edtSK),
      edtEURO_(edtEURO),
      reportError_(std::move(reportError))
{ }

void PairedFields::FormCreate()
{
    RoundingPrecision = startingPrecision;
    LastSK.clear();
    LastEURO.clear();
    SKIdle = true;
    EUROIdle = true;
}

void PairedFields::edtSKChange() { runChangeHandler(crownSide()); }

void PairedFields::edtEUROChange() { runChangeHandler(euroSide()); }

FieldHandlers PairedFields::edtSKHandlers()
{
    return {[this] { edtSKChange(); }, [this](char32_t& key) { edtSKKeyPress(key); }, [this] { edtSKExit(); }};
}

FieldHandlers PairedFields::edtEUROHandlers()
{
    return {[this] { edtEUROChange(); }, [this](char32_t& key) { edtEUROKeyPress(key); }, [this] { edtEUROExit(); }};
}

void PairedFields::edtSKKeyPress(char32_t& key) const { turnPointIntoComma(key); }

void PairedFields::edtEUROKeyPress(char32_t& key) const { turnPointIntoComma(key); }

void PairedFields::edtSKExit()
{
    LastSK.clear();
    LastEURO.clear();
}

void PairedFields::edtEUROExit()
{
    LastSK.clear();
    LastEURO.clear();
}

void PairedFields::RoundClick(Precision precision)
{
    RoundingPrecision = precision;
    reconvertFocusedField();
}

void PairedFields::setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

// The crown field first, then the euro field: opening the rounding menu does
// not move the focus, so exactly one of them runs.
void PairedFields::reconvertFocusedField()
{
    if (edtSK_.focused()) {
        edtSKChange();
    }
    if (edtEURO_.focused()) {
        edtEUROChange();
    }
}

PairedFields::Side PairedFields::crownSide()
{
    return {ConversionDirection::CrownsToEuros, edtSK_, edtEURO_, SKIdle, EUROIdle, LastSK, skRun_};
}

PairedFields::Side PairedFields::euroSide()
{
    return {ConversionDirection::EurosToCrowns, edtEURO_, edtSK_, EUROIdle, SKIdle, LastEURO, euroRun_};
}

// A field runs its change handler inside every write that changes its text,
// so a handler that writes its own field (to clean the text, or to restore the
// last amount that parsed) would run again, nested, before the write returns:
// one level for every "." and every "e" in the text, which a long pasted text
// turns into a stack overflow. Here such a nested call only marks the field as
// changed again, and the running handler makes another pass on the new text.
//
// Invariant: at the start of every pass, the end state that the nested runs
// would reach equals the end state of one run on the field's current text.
// It holds because an outer nested level resumes only after the inner run has
// settled the text (no "." or "e" left; parsed, then converted or restored),
// and on a settled text the outer level's remaining steps write only equal
// texts and remember the same point form. So the pass that writes nothing
// into its own field leaves the state the nested runs would have left.
//
// A pass cleans the text completely and writes it once before it parses, as
// the innermost nested run would: a partly cleaned text is never parsed
// (crown "1.5ee" settles as "1,5", not restored).
void PairedFields::runChangeHandler(const Side& side)
{
    if (side.run.running) {
        side.run.changedAgain = true;
        return;
    }
    side.run.running = true;
    PassEnd end = PassEnd::Finished;
    do {
        side.run.changedAgain = false;
        end = runPass(side);
    } while (end != PassEnd::Overflowed && side.run.changedAgain);
    side.run.running = false;
    // Set again after an overflow too: left false, it would keep the other
    // field from converting until this handler next completes.
    side.idle = true;
}

PairedFields::PassEnd PairedFields::runPass(const Side& side)
{
    // Step 1: clean. Every "." becomes ","; then every "e" or "E" is removed
    // (crowns) or becomes "," (euros). A changed text is written and handled
    // by the next pass. A text that is already clean, the usual case, is
    // neither copied nor compared.
    std::string text = side.field.text();
    if (!isCleanText(text)) {
        side.field.setText(side.direction == ConversionDirection::CrownsToEuros ? cleanedCrownText(text)
                                                                                : cleanedEuroText(text));
        return PassEnd::Finished;
    }

    // Step 2: this handler is busy, so the other field's handler, run by the
    // write of the result, does not convert it back.
    side.idle = false;

    // Step 3: a field changed by the other handler's result is not converted.
    if (!side.otherIdle) {
        return PassEnd::Finished;
    }

    // Step 4: an emptied field empties the other and forgets both amounts.
    // A field holding only its suffix is not empty: it fails to parse below.
    if (text.empty()) {
        LastSK.clear();
        LastEURO.clear();
        side.otherField.setText({});
        return PassEnd::Finished;
    }

    // Step 5: parse the point form and convert it, or restore.
    const std::string_view suffix = side.direction == ConversionDirection::CrownsToEuros ? crownSuffix : euroSuffix;
    turnIntoPointForm(text, suffix);
    return convertIntoOtherField(side, text);
}

PairedFields::PassEnd PairedFields::convertIntoOtherField(const Side& side, const std::string& pointForm)
{
    const ConvertedAmount converted = convertAmountText(pointForm, side.direction, RoundingPrecision, decimalSeparator_,
                                                        resultSuffix(side.direction));
    if (converted.status == ConversionStatus::NotAnAmount) {
        // The last amount that parsed comes back (the next pass converts it
        // again); with none remembered the field is emptied, and so the other.
        side.field.setText(side.last);
        return PassEnd::Finished;
    }
    if (converted.status == ConversionStatus::AmountBeyondRange) {
        reportOverflow();
        return PassEnd::Overflowed;
    }

    // An amount that was read is remembered even when its value in crowns
    // then exceeds the range.
    side.last = pointForm;
    if (converted.status == ConversionStatus::ResultBeyondRange) {
        reportOverflow();
        return PassEnd::Overflowed;
    }
    side.otherField.setText(converted.text);
    return PassEnd::Finished;
}

void PairedFields::reportOverflow() const
{
    if (reportError_) {
        reportError_(overflowMessage);
    }
}

}  // namespace brevina
