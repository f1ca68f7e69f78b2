/*
 * Sets up a text edit as a bordered, centred display without scroll bars, whose text is replaced
 * whole by SetText.
 */
#include "Memo.h"

#include <QTextDocument>
#include <QTextOption>

#include "FocusMark.h"

namespace tk {

namespace {
constexpr int kTextMargin = 1;  // px between the border and the text
}

Memo::Memo(QWidget* parent) : Control<QTextEdit>(parent) {
  setReadOnly(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
  // Margin and alignment belong to the document, so they outlast each SetText.
  document()->setDocumentMargin(kTextMargin);
  document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  QPalette colors = palette();
  colors.setColor(QPalette::Base, Qt::white);
  setPalette(colors);
  // The mark is a child of the memo, which therefore deletes it.
  new FocusMark(this);
}

void Memo::SetText(const QString& text) { setPlainText(text); }

}  // namespace tk
