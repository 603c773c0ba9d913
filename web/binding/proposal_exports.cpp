// SPDX-License-Identifier: MIT
// What the page proposes for a chosen price list: brevina-convert's
// proposal from its first bytes, which the page has put into the buffer of
// brevina_reserve_text. The proposal stays until the next proposal and
// is read by the calls below, as numbers and views of UTF-8 in the
// module's memory: no text to parse back.
#include <cstddef>
#include <string_view>

#include "page_amount_field.h"
#include "proposal/list_proposal.h"

namespace {

using brevina::cli::DecimalMark;
using brevina::cli::ListEncoding;
using brevina::cli::ListProposal;

ListProposal& lastProposal()
{
    static ListProposal proposal;
    return proposal;
}

constexpr int nothingSeen = -1;

}  // namespace

extern "C" {

// Reads the bytes in the buffer: the first bytes of the list, `cut`
// (non-zero) when more of it follows; amounts of euros when `fromEuros`
// is non-zero, else of crowns.
void brevina_propose_list_options(int fromEuros, int cut)
{
    const auto from =
        fromEuros != 0 ? brevina::ConversionDirection::EurosToCrowns : brevina::ConversionDirection::CrownsToEuros;
    lastProposal() = brevina::cli::proposeListOptions(brevina::web::textBeingRead(), from, cut != 0);
}

// 0 UTF-8, 1 UTF-16 little-endian, 2 UTF-16 big-endian, 3 windows-1250;
// -1 when there were no bytes.
int brevina_proposed_encoding()
{
    const auto& encoding = lastProposal().encoding;
    if (!encoding)
        return nothingSeen;
    switch (*encoding) {
    case ListEncoding::Utf8: return 0;
    case ListEncoding::Utf16LittleEndian: return 1;
    case ListEncoding::Utf16BigEndian: return 2;
    case ListEncoding::Windows1250: return 3;
    }
    return nothingSeen;
}

int brevina_proposed_one_amount_a_line() { return lastProposal().oneAmountALine ? 1 : 0; }

// The delimiter's byte (";", ",", tab or "|"), or -1 for none seen.
int brevina_proposed_delimiter()
{
    const auto& delimiter = lastProposal().delimiter;
    return delimiter ? *delimiter : nothingSeen;
}

// The price column from 1, or 0 for none seen.
int brevina_proposed_column() { return static_cast<int>(lastProposal().column); }

int brevina_proposed_header() { return lastProposal().header ? 1 : 0; }

// The decimal mark's byte ("," or "."), or -1 where the amounts show none.
int brevina_proposed_decimal_mark()
{
    const auto& mark = lastProposal().decimalMark;
    if (!mark || *mark == DecimalMark::Either)
        return nothingSeen;
    return *mark == DecimalMark::Comma ? ',' : '.';
}

// The header's titles, when there is a header: how many, and each one's
// UTF-8 bytes (`index` below the count).
int brevina_proposed_title_count() { return static_cast<int>(lastProposal().titles.size()); }

const char* brevina_proposed_title(int index) { return lastProposal().titles[static_cast<std::size_t>(index)].data(); }

int brevina_proposed_title_size(int index)
{
    return static_cast<int>(lastProposal().titles[static_cast<std::size_t>(index)].size());
}
}
