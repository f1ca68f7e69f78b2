#pragma once
// What a file carries besides its rows: after the rows an empty line, a title line of one
// cell, then the block's rows, up to the next empty line or the end of the file. A file
// without blocks reads and writes as before. Each kind of file names the blocks it may
// carry; another title is a fault, as a stray line would be.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CsvText.h"

namespace series {

struct CsvBlock {
  std::string title;
  std::size_t line = 0;  // of the title, from 1
  std::vector<CsvRecord> rows;
};

// Whether `record`, read after a file's rows, starts a block.
inline bool StartsCsvBlock(const CsvRecord& record) { return record.afterBlankLine && record.cells.size() == 1; }

struct CsvBlocksRead {
  std::vector<CsvBlock> blocks;
  std::string error;  // German, naming the line
};
// The blocks from `first` (which StartsCsvBlock) to the end of the records, each titled
// with one of `titles` and none twice.
CsvBlocksRead ReadCsvBlocks(CsvRecords& records, CsvRecord first, std::span<const std::string_view> titles);

// One block as it follows the rows: empty line, title, rows; each line ended by CR LF.
// The cells are written as CsvTextCell writes them.
std::string WriteCsvBlock(std::string_view title, const std::vector<std::vector<std::string>>& rows, char separator);

// The block of `title`, or null.
const CsvBlock* FindCsvBlock(const std::vector<CsvBlock>& blocks, std::string_view title);

}  // namespace series
