/*
 * Writes the results report as one JSON document, walking from blocks through table rows and cells
 * down to spans. Every piece of marked text, in a block or in a cell, ends in WriteSpans, so text
 * has the same shape throughout. The writer is passed along by reference and receives the output
 * strictly in document order.
 */
#include "ReportJson.h"

#include <array>

#include "JsonWriter.h"

namespace series {

using json::JsonWriter;

namespace {

// The enumerators index these names, so the order must match the enums. The asserts compare only
// the length with the last enumerator and do not notice swapped names.
constexpr std::array kMarkNames{"plain", "raised", "lowered", "strong"};
constexpr std::array kCellKindNames{"text", "name", "number"};
constexpr std::array kBlockKindNames{"heading", "paragraph", "warning", "table"};
static_assert(kMarkNames.size() == static_cast<std::size_t>(Mark::Strong) + 1);
static_assert(kCellKindNames.size() == static_cast<std::size_t>(CellKind::Number) + 1);
static_assert(kBlockKindNames.size() == static_cast<std::size_t>(BlockKind::Table) + 1);

void WriteText(JsonWriter& json, const MarkedText& text) {
  json.Key("text");
  WriteSpans(json, text);
}

void WriteCells(JsonWriter& json, const std::vector<ReportCell>& cells) {
  json.BeginArray();
  for (const ReportCell& cell : cells) {
    json.BeginObject().Key("kind").String(kCellKindNames[static_cast<std::size_t>(cell.kind)]);
    json.Key("columns").Number(cell.columns);
    WriteText(json, cell.text);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

// Writes a bare array; a caller inside an object has to write the key first, as WriteText does.
void WriteSpans(JsonWriter& json, const MarkedText& text) {
  json.BeginArray();
  for (const Span& span : text) {
    json.BeginObject().Key("text").String(span.text);
    json.Key("mark").String(kMarkNames[static_cast<std::size_t>(span.mark)]).EndObject();
  }
  json.EndArray();
}

std::string ReportJson(const ResultsReport& report) {
  JsonWriter json;
  json.BeginObject().Key("blocks").BeginArray();
  for (const ReportBlock& block : report.blocks) {
    json.BeginObject().Key("kind").String(kBlockKindNames[static_cast<std::size_t>(block.kind)]);
    // A table carries headings and rows in place of a text, so readers must look at the kind
    // first.
    if (block.kind == BlockKind::Table) {
      json.Key("headings");
      WriteCells(json, block.table.headings);
      json.Key("rows").BeginArray();
      for (const auto& row : block.table.rows) WriteCells(json, row);
      json.EndArray();
    } else {
      WriteText(json, block.text);
    }
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.Take();
}

}  // namespace series
