// SPDX-License-Identifier: MIT
#include "proposal/first_records.h"

#include <algorithm>

#include "encodings/text_transcoder.h"
#include "encodings/utf8_text.h"
#include "records/csv_record.h"
#include "records/line_ends.h"
#include "records/record_reader.h"
#include "streams/byte_streams.h"

namespace brevina::cli {

namespace {

// Finds the encoding of a list's first bytes, decodes them and splits the text into records of
// fields. The steps build on each other: encodingOfFirstBytes gives the encoding that
// firstBytesInUtf8 decodes from, and firstRecords reads the resulting UTF-8. When the bytes are
// cut, a character with at most three bytes present at the end still passes as UTF-8, and a last
// record without its line end is dropped.
bool isUtf8(std::string_view bytes, bool cut)
{
    const std::size_t invalid = firstInvalidUtf8(bytes);
    if (invalid == std::string_view::npos)
        return true;
    const std::string_view rest = bytes.substr(invalid);
    return cut && rest.size() < 4 && isCutUtf8Sequence(rest);
}

std::string_view encodingName(ListEncoding encoding)
{
    switch (encoding) {
    case ListEncoding::Utf8: break;
    case ListEncoding::Utf16LittleEndian: return "UTF-16LE";
    case ListEncoding::Utf16BigEndian: return "UTF-16BE";
    case ListEncoding::Windows1250: return "windows-1250";
    }
    return utf8Name;
}

RecordFields fieldsOf(std::string_view record, std::optional<char> delimiter)
{
    if (!delimiter)
        return {std::string(record)};
    RecordFields fields;
    const std::size_t count = countCsvFields(record, *delimiter);
    // Columns count from 1. With ";" the record a;"b;c" gives a and b;c, and an empty record still
    // gives one empty field.
    for (std::size_t column = 1; column <= count; ++column) {
        const CsvField field = findCsvField(record, column, *delimiter);
        appendCsvFieldText(fields.emplace_back(), record.substr(field.begin, field.end - field.begin), field.quoted);
    }
    return fields;
}

}  // namespace

ListEncoding encodingOfFirstBytes(std::string_view bytes, bool cut)
{
    // The bytes FF and FE never occur in UTF-8, so without these two tests such a list would be
    // taken for Windows-1250.
    if (bytes.starts_with("\xFF\xFE"))
        return ListEncoding::Utf16LittleEndian;
    if (bytes.starts_with("\xFE\xFF"))
        return ListEncoding::Utf16BigEndian;
    return isUtf8(bytes, cut) ? ListEncoding::Utf8 : ListEncoding::Windows1250;
}

std::string firstBytesInUtf8(std::string_view bytes, ListEncoding encoding)
{
    if (encoding == ListEncoding::Utf8)
        return std::string(bytes.substr(0, std::min(bytes.size(), firstInvalidUtf8(bytes))));
    const auto decoder = TextTranscoder::open(encodingName(encoding), utf8Name);
    std::string utf8;
    if (decoder)
        decoder->convert(bytes, utf8);
    return utf8;
}

std::vector<RecordFields> firstRecords(std::string_view utf8, std::optional<char> delimiter, bool cut,
                                       std::size_t limit)
{
    // The first bytes, read by the record reader as if they were the input.
    MemorySource source(utf8);
    const auto framing = delimiter ? RecordReader::Framing::CsvRecords : RecordReader::Framing::Lines;
    RecordReader reader(source, framing, delimiter.value_or(';'), [] {});
    std::vector<RecordFields> records;
    while (records.size() < limit) {
        const auto record = reader.next();
        if (!record)
            break;
        const std::string_view text(record->data(), record->size());
        // Tested while the line end is still on the record. Of a cut "a;1\nb;2" only the first
        // record is kept, as the second may go on as "b;25".
        if (cut && trailingLineEndLength(text) == 0)
            break;
        records.push_back(fieldsOf(withoutTrailingLineEnd(text), delimiter));
    }
    return records;
}

}  // namespace brevina::cli
