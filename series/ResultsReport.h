#pragma once
// The results of a series and of own lab data as one document of headings, tables and
// sentences: every figure rounded to the digits its standard error supports, R², the
// warnings, the brightness statement and the conclusion. Both editions show this and
// nothing else, so the same file gives the same words on the desktop and in the page.

#include <vector>

#include "LabData.h"
#include "Locale.h"
#include "MarkedText.h"
#include "PlanckEvaluation.h"

namespace series {

// How a cell or a column heading is set.
enum class CellKind {
  Text,    // may break between words
  Name,    // left, never broken
  Number,  // right, never broken
};

struct ReportCell {
  MarkedText text;
  CellKind kind = CellKind::Text;
  int columns = 1;  // the columns it spans
  bool operator==(const ReportCell&) const = default;
};

struct ReportTable {
  std::vector<ReportCell> headings;
  std::vector<std::vector<ReportCell>> rows;
  bool operator==(const ReportTable&) const = default;
};

enum class BlockKind {
  Heading,
  Paragraph,
  Warning,  // a paragraph that says what speaks against a result
  Table,
};

struct ReportBlock {
  BlockKind kind = BlockKind::Paragraph;
  MarkedText text;    // all but tables
  ReportTable table;  // tables only
  bool operator==(const ReportBlock&) const = default;
};

struct ResultsReport {
  std::vector<ReportBlock> blocks;
  bool operator==(const ResultsReport&) const = default;
};

// The simulation's series, then the groups of own lab data, numbers written in `locale`.
ResultsReport ReportOf(const SeriesEvaluation& evaluation, const std::vector<LabGroupResult>& lab,
                       const numbers::Locale& locale);

}  // namespace series
