/*
 * Reads and writes the titled blocks that follow a file's rows. ReadCsvBlocks draws records from
 * the caller's CsvRecords until none is left; a record after a blank line opens a block, any other
 * joins the last one. A fault returns no blocks, only its message.
 */
#include "CsvBlocks.h"

#include <algorithm>

namespace series {

CsvBlocksRead ReadCsvBlocks(CsvRecords& records, CsvRecord first, std::span<const std::string_view> titles) {
  CsvBlocksRead read;
  CsvRecord record = std::move(first);
  do {
    if (record.afterBlankLine) {
      if (record.cells.size() != 1)
        return {{}, AtLine(record.line, "nach der Leerzeile erwartet: eine Überschrift in einem Feld.")};
      std::string title = TextOfCsvCell(record.cells[0]);
      if (std::ranges::find(titles, title) == titles.end())
        return {{}, AtLine(record.line, "unbekannter Abschnitt " + QuotedExcerpt(title) + ".")};
      if (FindCsvBlock(read.blocks, title) != nullptr)
        return {{}, AtLine(record.line, "den Abschnitt " + QuotedExcerpt(title) + " gibt es zweimal.")};
      read.blocks.push_back({std::move(title), record.line, {}});
    } else {
      // Needs an open block, hence a first record after a blank line. Cells stay as read, so a
      // text mark is still on them.
      read.blocks.back().rows.push_back(std::move(record));
    }
  } while (records.Next(record));
  // Next also ends on a fault, so the blocks count only once Error() is empty.
  if (!records.Error().empty()) return {{}, records.Error()};
  return read;
}

std::string WriteCsvBlock(std::string_view title, const std::vector<std::vector<std::string>>& rows, char separator) {
  std::string text = "\r\n" + CsvTextCell(title, separator) + "\r\n";
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += separator;
      text += CsvTextCell(row[i], separator);
    }
    text += "\r\n";
  }
  return text;
}

// The pointer lasts only while `blocks` is left unchanged.
const CsvBlock* FindCsvBlock(const std::vector<CsvBlock>& blocks, std::string_view title) {
  const auto found = std::ranges::find_if(blocks, [title](const CsvBlock& block) { return block.title == title; });
  return found == blocks.end() ? nullptr : &*found;
}

}  // namespace series
