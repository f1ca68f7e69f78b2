#pragma once
// What the windows print on one page: a table model as HTML, and a document scaled to
// fit the paper.

#include <QString>

class QPrinter;
class QStandardItemModel;
class QTextDocument;

namespace evaluation {

// The model's headings and cells, escaped, as a bordered HTML table.
QString TableHtml(const QStandardItemModel& model);
// The document on one page: scaled to the paper's width, or further down to its height.
void PrintOnOnePage(QPrinter& printer, QTextDocument& page);

}  // namespace evaluation
