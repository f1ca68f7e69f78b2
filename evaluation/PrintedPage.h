#pragma once
// What the windows print on one page: a table model as HTML, and a document scaled to
// fit the paper. Every print of the program has the same margins.

#include <QMarginsF>
#include <QString>

class QPrinter;
class QStandardItemModel;
class QTextDocument;

namespace evaluation {

// Left, top, right, bottom, in millimetres.
inline constexpr QMarginsF kPrintMargins(18, 15, 18, 15);
// A4 upright with those margins.
void UsePrintedPageLayout(QPrinter& printer);

// The model's headings and cells, escaped, as a bordered HTML table.
QString TableHtml(const QStandardItemModel& model);
// The document on one page, A4 within the margins: scaled to the paper's width, or further
// down to its height.
void PrintOnOnePage(QPrinter& printer, QTextDocument& page);

}  // namespace evaluation
