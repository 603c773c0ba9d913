// SPDX-License-Identifier: MIT
// The options proposed from arbitrary bytes as a list's first bytes, then
// brevina-convert on the same bytes with the options proposed. The first
// byte chooses the currency converted from (bit 0) and whether more of the
// list follows the bytes (bit 1); the rest are the first bytes.
//
// Properties:
// - a delimiter proposed is one of ";", ",", tab and "|"; one amount a line
//   comes with no column and no delimiter; a column comes with its
//   delimiter, and a header with a column that has a title;
// - the whole list (more does not follow) converted with what is proposed
//   never gets a wrong command line or a missing column (status 2): the
//   page proposes only what the converter takes. (Bytes neither UTF-8 nor
//   windows-1250, nor UTF-16 after its mark, fail as such: status 3.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "proposal/list_proposal.h"
#include "session/converter_program.h"
#include "streams/byte_streams.h"

namespace {

using brevina::cli::DecimalMark;
using brevina::cli::ListEncoding;
using brevina::cli::ListProposal;
using brevina::fuzzing::check;

void checkShape(const ListProposal& proposal)
{
    if (proposal.delimiter)
        check(std::string_view(";,\t|").find(*proposal.delimiter) != std::string_view::npos, "a known delimiter");
    if (proposal.oneAmountALine)
        check(proposal.column == 0 && !proposal.delimiter, "one amount a line has no column");
    if (proposal.header)
        check(proposal.column >= 1 && proposal.column <= proposal.titles.size(), "a header titles the column");
    if (proposal.column > 0)
        check(proposal.delimiter.has_value(), "a column comes with its delimiter");
}

// brevina-convert's arguments for what is proposed, as the page gives them.
std::vector<std::string> argumentsFor(const ListProposal& proposal, bool fromEuros)
{
    std::vector<std::string> arguments = {fromEuros ? "--from=eur" : "--from=sk"};
    if (proposal.encoding == ListEncoding::Windows1250)
        arguments.emplace_back("--encoding=windows-1250");
    else if (proposal.encoding == ListEncoding::Utf16LittleEndian || proposal.encoding == ListEncoding::Utf16BigEndian)
        arguments.emplace_back("--encoding=utf-16");
    if (proposal.decimalMark)
        arguments.emplace_back(*proposal.decimalMark == DecimalMark::Comma ? "--decimal-mark=," : "--decimal-mark=.");
    if (proposal.column > 0) {
        arguments.push_back("--column=" + std::to_string(proposal.column));
        const char delimiter = *proposal.delimiter;
        arguments.push_back(delimiter == '\t' ? std::string("--delimiter=tab")
                                              : std::string("--delimiter=") + delimiter);
        if (proposal.header)
            arguments.emplace_back("--header");
    }
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool fromEuros = (data[0] & 1) != 0;
    const bool cut = (data[0] & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto from =
        fromEuros ? brevina::ConversionDirection::EurosToCrowns : brevina::ConversionDirection::CrownsToEuros;

    const ListProposal proposal = brevina::cli::proposeListOptions(bytes, from, cut);
    checkShape(proposal);
    const bool utf16 =
        proposal.encoding == ListEncoding::Utf16LittleEndian || proposal.encoding == ListEncoding::Utf16BigEndian;
    if (cut || utf16)
        return 0;

    const std::vector<std::string> arguments = argumentsFor(proposal, fromEuros);
    std::vector<const char*> argumentVector;
    for (const std::string& argument : arguments)
        argumentVector.push_back(argument.c_str());
    brevina::cli::MemorySource in(bytes);
    brevina::cli::MemorySink out;
    brevina::cli::MemorySink err;
    const int status = brevina::cli::runConverter(argumentVector, in, out, err);
    check(status != 2, "what is proposed converts", err.text);
    return 0;
}
