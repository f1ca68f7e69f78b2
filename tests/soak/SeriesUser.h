#pragma once
// The random user at the measurement series: opens its window, records with Ctrl+M,
// deletes, undoes, redoes, clears, saves and opens files in a scratch folder (among
// them a full one, a read-only one, a pipe and damaged files), and answers the
// questions that come up. Beside it runs a record of what the series must hold: every
// state the undo steps can reach. After each action the series must be one of the
// outcomes that action allows, so no reading is lost that was not deleted on purpose.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "Form1.h"
#include "MainWindowView.h"
#include "RandomUser.h"
#include "SeriesHookup.h"
#include "core/Random.h"

namespace soak {

class ScratchFolders;

struct SeriesCounts {
  int records = 0;
  int deletes = 0;
  int undos = 0;
  int clears = 0;
  int saves = 0;
  int failedSaves = 0;
  int opens = 0;
  int answers = 0;
};

class SeriesUser {
 public:
  SeriesUser(TForm1& form, core::RandomSource& random);
  ~SeriesUser();

  // A question is up: answer it with one of its buttons, or with Verwerfen/OK when the
  // program is closing.
  bool QuestionShown() const;
  UserAction Answer(bool closing);
  // True while one of this user's actions has not returned: a question it raised was
  // answered, but a frame loop the simulation started inside that question still runs,
  // and the program's own actions wait below it. Another series action there would
  // change the series under the waiting one, which no person can do between a
  // dialog's close and the code after it.
  bool Busy() const { return acting_ > 0; }
  UserAction Next();

  // What went wrong since the last call: readings lost or changed, files not as written.
  QStringList TakeBroken();
  const SeriesCounts& Counts() const { return counts_; }
  int LongestSeries() const { return longest_; }
  evaluation::EvaluationWindow& Window() { return hookup_.Window(); }

 private:
  using Readings = std::vector<series::Reading>;

  UserAction Choose();
  UserAction Act(const QString& what, const std::function<void()>& act, std::vector<Readings> allowed);
  UserAction Record();
  UserAction Delete();
  UserAction Step(bool undo);
  UserAction Clear();
  UserAction Save();
  UserAction Open();
  UserAction Show();
  // After an action: the series must be one of `allowed`; a new undo step joins the record.
  void Settle(const QString& what, const std::vector<Readings>& allowed, int undoIndexBefore);
  void CheckSavedFile(const QString& what);
  QAbstractButton* ButtonNamed(const QString& name);
  QString PickFile(bool save);

  TForm1& form_;
  core::RandomSource& random_;
  evaluation::SeriesHookup hookup_;
  evaluation::MainWindowView experiment_;
  std::unique_ptr<ScratchFolders> folders_;
  std::vector<Readings> states_;  // by undo index
  QString lastPath_;              // the file the last dialog was answered with
  // The file the last open dialog was answered with, and its readings as they stood then
  // (a save asked about afterwards may write over it); none where it holds no series.
  QString openedPath_;
  std::optional<Readings> openedReadings_;
  QStringList broken_;
  SeriesCounts counts_;
  int longest_ = 0;
  int acting_ = 0;  // series actions entered and not yet returned
};

}  // namespace soak
