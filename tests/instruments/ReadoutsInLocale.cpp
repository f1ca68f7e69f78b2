// Prints the two readouts as the program writes them under the regional settings it was
// started with, "<voltage>|<current>": the slider moved to 1,57 V with the lamp off.
// The instrument tests start it with LC_ALL set as a user's environment would have it.

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <cstdio>

#include "Form1.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication application(argc, argv);
  TForm1 form;
  form.show();  // the paint boxes draw on the shown window
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return 1;
  form.Button1->click();  // "Simulation" with the lamp off enters no frame loop
  form.TrackBar1->SetPosition(157);
  std::printf("%s|%s\n", qUtf8Printable(form.Memo1->Text()), qUtf8Printable(form.Edit1->Text()));
  return 0;
}
