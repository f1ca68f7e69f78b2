/*
 * Works the series window at random and checks each result against its own record of the series.
 * An action is built with the outcomes it may have; performing it notes the undo index, does the
 * clicking and hands over to Settle, which compares the series with those outcomes and with the
 * state recorded for the current undo step. File dialogs are answered by the AskFileName callback,
 * which runs inside a click on save or open and leaves the path, and the readings of an opened
 * file, for the waiting action. Deviations gather in broken_ until TakeBroken collects them.
 * Because outcomes are mostly worked out at building time, an action must be performed before
 * anything else changes the series.
 */
#include "SeriesUser.h"

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <algorithm>
#include <csignal>

#include "SeriesCsv.h"

namespace soak {

namespace {

constexpr int kRecordShare = 40;  // of kSeriesShareTotal; recording is what users do most
constexpr int kSeriesShareTotal = 100;
constexpr int kMaxDeletedRows = 3;
// A write beyond this many bytes fails where no full tmpfs can be mounted, bytes.
constexpr rlim_t kFullFileSize = 16;

// Anything but a regular file gives an empty result. The test comes before open() because opening
// a pipe for reading would block until someone writes to it. A missing file, an unreadable one and
// an empty one look the same to the caller.
QByteArray Contents(const QString& path) {
  if (!QFileInfo(path).isFile()) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small tmpfs at `folder`, where the right to mount exists.
bool MountTmpfs(const QString& folder, unsigned long flags = 0) {
  // The mount fails without the privilege for it, and the callers then take their substitute: a
  // file size limit or folder permissions.
  return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags, "size=64k") == 0;
}

}  // namespace

// The scratch folder: "frei" to save and open in, "voll" a full drive (or, without the
// right to mount, a limit on file sizes while saving there), "gesperrt" read-only, and
// files that are no series or no file at all.
class ScratchFolders {
 public:
  // The order matters: folders first, then the mounts over them, then the files inside the mounts,
  // and last the filling up or the switch to read-only.
  ScratchFolders() {
    QDir root(dir_.path());
    for (const char* name : {"frei", "voll", "gesperrt"}) root.mkdir(QString::fromLatin1(name));
    const QByteArray old = "alt\r\n";
    WriteFile(Free(QStringLiteral("kaputt.csv")), "Nr;Kathode\r\n1;Kupfer\r\n");
    // The literal is split between \xB5 and A because a hex escape takes in every hex digit that
    // follows; written together, the A would become part of the number.
    WriteFile(Free(QStringLiteral("tabelle.csv")),
              "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in \xB5" "A\r\n"
              "1;C\xE4sium;gr\xFCn;5,49;dunkler;0,34;0,00\r\n2;Kalium;blau;6,88;hell;1,05;6,91\r\n");
    ::mkfifo(QFile::encodeName(Free(QStringLiteral("pipe.csv"))).constData(), 0600);
    // A folder with a file's name, which PickFile offers for opening.
    root.mkpath(QStringLiteral("frei/ordner.csv"));

    mountedFull_ = MountTmpfs(Full());
    // Written after the mount, which would hide a file put there earlier, and before the filler
    // takes the room.
    WriteFile(Full() + QStringLiteral("/reihe.csv"), old);
    if (mountedFull_) {
      QFile filler(Full() + QStringLiteral("/füllung"));
      // Without buffering each write reaches the file system at once, so a lack of room shows in
      // the return value that ends the loop.
      filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
      const QByteArray block(4096, 'x');
      // 64k is sixteen blocks of 4096 bytes, so the loop is short. It ends at the first partial or
      // failed write, and also at once if the filler could not be opened.
      while (filler.write(block) == block.size()) {
      }
    }
    mountedLocked_ = MountTmpfs(Locked());
    // This too has to come after the mount and before the folder turns read-only.
    WriteFile(Locked() + QStringLiteral("/reihe.csv"), old);
    if (mountedLocked_) {
      ::mount("tmpfs", QFile::encodeName(Locked()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k");
    } else {
      QFile::setPermissions(Locked(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
  }
  // This body runs before dir_ is destroyed and deletes the tree. Mounts still in place, or a
  // folder without write permission, would keep that deletion from completing. MNT_DETACH lets the
  // unmount go through even if a file there is still open.
  ~ScratchFolders() {
    if (mountedFull_) ::umount2(QFile::encodeName(Full()).constData(), MNT_DETACH);
    if (mountedLocked_) ::umount2(QFile::encodeName(Locked()).constData(), MNT_DETACH);
    QFile::setPermissions(Locked(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QString Root() const { return dir_.path(); }
  QString Free(const QString& name) const { return dir_.filePath(QStringLiteral("frei/") + name); }
  QString Full() const { return dir_.filePath(QStringLiteral("voll")); }
  QString Locked() const { return dir_.filePath(QStringLiteral("gesperrt")); }
  // Where no save can succeed; read-only without a mount holds only for other users
  // than the superuser.
  bool Unwritable(const QString& path) const {
    const QString folder = QFileInfo(path).absolutePath();
    // "voll" counts as unwritable with or without its mount, because LimitWrites stands in for the
    // missing one.
    return folder == Full() || (folder == Locked() && (mountedLocked_ || ::geteuid() != 0));
  }
  // The names and contents of what stands where no save can succeed.
  QStringList Unwritten() const {
    // Each entry is a name and up to 64 leading bytes in hex, such as "reihe.csv:616c740d0a" for
    // the old contents. Save compares the lists from before and after, so new, removed and
    // overwritten files show up.
    QStringList found;
    for (const QString& folder : {Full(), Locked()}) {
      for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        found << name + u':' + QString::fromLatin1(Contents(folder + u'/' + name).left(64).toHex());
    }
    return found;
  }
  // Without a full tmpfs, saving into "voll" meets a file size limit instead.
  void LimitWrites(bool on) {
    // Returning when nothing changes also protects unlimited_: a second "on" would otherwise store
    // the lowered limit as the one to go back to.
    if (mountedFull_ || on == limited_) return;
    if (on) {
      // By default this signal ends the process when a write passes the limit. Ignored, it lets
      // the write fail with an error that the program can handle.
      std::signal(SIGXFSZ, SIG_IGN);
      ::getrlimit(RLIMIT_FSIZE, &unlimited_);
      rlimit small = unlimited_;
      // Only the soft limit is lowered, so it can be raised again without special rights. It
      // applies to the whole process, log files included, which is why the callers lift it right
      // after the click.
      small.rlim_cur = kFullFileSize;
      ::setrlimit(RLIMIT_FSIZE, &small);
    } else {
      ::setrlimit(RLIMIT_FSIZE, &unlimited_);
    }
    limited_ = on;
  }

 private:
  QTemporaryDir dir_;
  bool mountedFull_ = false;
  bool mountedLocked_ = false;
  bool limited_ = false;
  // The limits found when LimitWrites was switched on; they have meaning only while limited_ is
  // true.
  rlimit unlimited_{};
};

// The record starts with one empty series at index 0, so the window's undo stack must also start
// at 0 with no readings.
SeriesUser::SeriesUser(TForm1& form, core::RandomSource& random)
    : form_(form), random_(random), hookup_(form), experiment_(form), folders_(std::make_unique<ScratchFolders>()),
      states_{{}} {
  // Save and Open rely on what is stored here before the path is returned, as they look at it once
  // their click is over.
  Window().AskFileName = [this](const QString&, const QString&, bool save, const QString&) {
    lastPath_ = PickFile(save);
    if (!save) {
      openedPath_ = lastPath_;
      const series::CsvRead read = series::ReadCsv(Contents(lastPath_).toStdString());
      openedReadings_.reset();
      // Contents gives empty text for a pipe, a folder or a missing file, so a good parse alone is
      // not enough: the path must also be a regular file.
      if (read.Ok() && QFileInfo(lastPath_).isFile()) openedReadings_ = read.readings;
    }
    // Set before the path is returned, so that the write that follows meets the limit. A path
    // elsewhere, or an open, lifts it.
    folders_->LimitWrites(save && QFileInfo(lastPath_).absolutePath() == folders_->Full());
    return lastPath_;
  };
}

// The limit belongs to the process and would outlive this object.
SeriesUser::~SeriesUser() { folders_->LimitWrites(false); }

QString SeriesUser::PickFile(bool save) {
  // Two of the save names have no suffix, and Save looks for their files with ".csv" added:
  // "frei/reihe" and "frei/reihe.csv" mean the same file there.
  const QStringList names =
      save ? QStringList{QStringLiteral("frei/reihe.csv"), QStringLiteral("frei/reihe"), QStringLiteral("frei/zwei.csv"),
                         QStringLiteral("voll/reihe.csv"), QStringLiteral("voll/neu"), QStringLiteral("gesperrt/reihe.csv")}
           : QStringList{QStringLiteral("frei/reihe.csv"),   QStringLiteral("frei/zwei.csv"),  QStringLiteral("frei/kaputt.csv"),
                         QStringLiteral("frei/tabelle.csv"), QStringLiteral("frei/pipe.csv"),  QStringLiteral("frei/ordner.csv"),
                         QStringLiteral("frei/fehlt.csv"),   QStringLiteral("voll/reihe.csv"), QStringLiteral("")};
  const QString name = names[random_.Below(static_cast<int>(names.size()))];
  if (name.isEmpty()) return {};  // the dialog cancelled
  return folders_->Root() + u'/' + name;
}

bool SeriesUser::QuestionShown() const { return QApplication::activeModalWidget() != nullptr; }

// Answers do not go through Next(), so they leave acting_ alone and can be given while the action
// that raised the question is still waiting.
UserAction SeriesUser::Answer(bool closing) {
  QWidget* modal = QApplication::activeModalWidget();
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) {
    // A modal window that is not a message box is just closed. With no modal window at all the
    // action does nothing.
    return {QStringLiteral("close the dialog %1").arg(modal ? modal->windowTitle() : QString()),
            [modal = QPointer<QWidget>(modal)] {
              if (modal) modal->close();
            }};
  }
  const QList<QAbstractButton*> buttons = box->buttons();
  QAbstractButton* choice = buttons.value(random_.Below(static_cast<int>(buttons.size())));
  // When closing, a button with one of these exact texts replaces the random choice; if the box
  // has neither, the random one stands.
  if (closing) {
    for (QAbstractButton* button : buttons) {
      if (button->text() == QStringLiteral("Verwerfen") || button->text() == QStringLiteral("OK")) choice = button;
    }
  }
  ++counts_.answers;
  QPointer<QAbstractButton> target(choice);
  return {QStringLiteral("answer „%1“ with %2").arg(box->text(), choice ? choice->text() : QString()), [target] {
            if (target) QTest::mouseClick(target.data(), Qt::LeftButton);
          }};
}

// Finds a button by its accessible name. Null means that it is absent, hidden or disabled, and
// most callers then record a reading instead.
QAbstractButton* SeriesUser::ButtonNamed(const QString& name) {
  for (QToolButton* button : Window().findChildren<QToolButton*>()) {
    if (button->accessibleName() == name && button->isVisible() && button->isEnabled()) return button;
  }
  return nullptr;
}

// Wraps the chosen action so that Busy() is true while it runs. A dialog opened by a click keeps
// perform() from returning, so the count stays raised through the dialog's own loop.
UserAction SeriesUser::Next() {
  UserAction chosen = Choose();
  return {chosen.what, [this, perform = std::move(chosen.perform)] {
            ++acting_;
            perform();
            --acting_;
          }};
}

UserAction SeriesUser::Choose() {
  // A hidden window is opened in only half the cases, so recording with the window closed gets its
  // turn too.
  if (!Window().isVisible() && random_.Below(2) == 0) return Show();
  const int share = random_.Below(kSeriesShareTotal);
  if (share < kRecordShare) return Record();
  // The remaining 60 of 100 are split evenly over seven cases, about 8.6 each. Recording takes
  // more than its 40, since actions that cannot be done now turn into Record().
  switch (random_.Below(7)) {
    case 0:
      return Delete();
    case 1:
      return Step(true);
    case 2:
      return Step(false);
    case 3:
      return Clear();
    case 4:
      return Save();
    case 5:
      return Open();
    default:
      return {QStringLiteral("close the series window"), [this] { Window().close(); }};
  }
}

// The undo index is read when the action is performed, but `allowed` was fixed when it was built.
// Settle runs only after act() has returned, so after any dialog inside it.
UserAction SeriesUser::Act(const QString& what, const std::function<void()>& act, std::vector<Readings> allowed) {
  return {what, [this, what, act, allowed = std::move(allowed)] {
            const int before = Window().UndoStack().index();
            act();
            Settle(what, allowed, before);
          }};
}

// Opening the window goes without Settle and without a count. If the button cannot be used, the
// window is opened directly.
UserAction SeriesUser::Show() {
  if (form_.SeriesButton->isVisible() && form_.SeriesButton->isEnabled()) {
    return {QStringLiteral("click Messreihe"), [this] { QTest::mouseClick(form_.SeriesButton, Qt::LeftButton); }};
  }
  return {QStringLiteral("open the series window"), [this] { Window().Open(); }};
}

UserAction SeriesUser::Record() {
  ++counts_.records;
  Readings recorded = Window().Model().Readings();
  const Readings before = recorded;
  // The reading is taken now, at building time. With three readings in the series, the outcomes
  // are those three, or those three and this one.
  recorded.push_back(experiment_.Current().reading);
  // Off, or the lamp switched since the window last looked: nothing recorded.
  return Act(QStringLiteral("Ctrl+M"),
             [this] {
               // The shortcut needs an active window of the program, as a person's keys do;
               // closing the series window leaves none on the offscreen screen.
               if (QApplication::activeWindow() == nullptr) QApplication::setActiveWindow(&form_);
               QTest::keyClick(QApplication::activeWindow(), Qt::Key_M, Qt::ControlModifier);
             },
             {before, recorded});
}

UserAction SeriesUser::Delete() {
  const Readings& now = Window().Model().Readings();
  if (now.empty() || !Window().isVisible()) return Record();
  std::vector<int> rows;
  // One to three draws that may repeat: 4, 1, 4 is sorted to 1, 4, 4 and reduced to 1, 4, so two
  // rows go. Sorting serves both the removal of repeats and the binary search below.
  const int count = 1 + random_.Below(kMaxDeletedRows);
  for (int i = 0; i < count; ++i) rows.push_back(random_.Below(static_cast<int>(now.size())));
  std::ranges::sort(rows);
  // The iterator pair rather than the range: clang 14 cannot compile GCC 12's ranges::unique.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  Readings left;
  for (int i = 0; i < static_cast<int>(now.size()); ++i) {
    if (!std::ranges::binary_search(rows, i)) left.push_back(now[static_cast<std::size_t>(i)]);
  }
  ++counts_.deletes;
  return Act(QStringLiteral("delete rows %1").arg(rows.size()),
             [this, rows] {
               QTableView* table = Window().Table();
               // Rows still selected from earlier would be deleted along with the drawn ones, and
               // the result would not match `left`.
               table->clearSelection();
               for (int row : rows) {
                 table->selectionModel()->select(table->model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
               }
               // If the button cannot be used, nothing is clicked and the series keeps its rows.
               // As `left` is the only outcome allowed, Settle then reports it.
               if (QAbstractButton* remove = ButtonNamed(QStringLiteral("Zeilen löschen"))) {
                 QTest::mouseClick(remove, Qt::LeftButton);
               }
             },
             {left});
}

UserAction SeriesUser::Step(bool undo) {
  const QString name = undo ? QStringLiteral("Rückgängig") : QStringLiteral("Wiederherstellen");
  QAbstractButton* button = ButtonNamed(name);
  if (button == nullptr) return Record();
  ++counts_.undos;
  // From index 3 an undo must give the state at 2 and a redo the one at 4. An undo from 0 would
  // wrap to a huge number, which the size test below rejects; with no outcome allowed, Settle
  // reports whatever comes.
  const auto index = static_cast<std::size_t>(Window().UndoStack().index() + (undo ? -1 : 1));
  std::vector<Readings> allowed;
  if (index < states_.size()) allowed.push_back(states_[index]);
  return Act(QStringLiteral("click %1").arg(name),
             [button = QPointer<QAbstractButton>(button)] {
               if (button) QTest::mouseClick(button.data(), Qt::LeftButton);
             },
             allowed);
}

// Two outcomes are allowed, the series as it was or an empty one, because the question may be
// answered either way.
UserAction SeriesUser::Clear() {
  QAbstractButton* button = ButtonNamed(QStringLiteral("Alle löschen"));
  if (button == nullptr) return Record();
  ++counts_.clears;
  // The question that follows is answered by a later step, inside its own loop.
  return Act(QStringLiteral("click Alle löschen"),
             [button = QPointer<QAbstractButton>(button)] {
               if (button) QTest::mouseClick(button.data(), Qt::LeftButton);
             },
             {Window().Model().Readings(), {}});
}

UserAction SeriesUser::Save() {
  QAbstractButton* button = ButtonNamed(QStringLiteral("Exportieren"));
  if (button == nullptr) return Record();
  ++counts_.saves;
  return {QStringLiteral("click Exportieren"), [this, button = QPointer<QAbstractButton>(button)] {
            // A save is taken to have succeeded when this flag goes from true to false. Without
            // unsaved rows beforehand there is no such change, and the file is not read back.
            const bool unsavedBefore = Window().HasUnsavedRows();
            const Readings readings = Window().Model().Readings();
            const int before = Window().UndoStack().index();
            const QStringList fullBefore = folders_->Unwritten();
            // Still empty after the click, it shows that no file was chosen, and the checks on
            // files are skipped.
            lastPath_.clear();
            if (button) QTest::mouseClick(button.data(), Qt::LeftButton);
            // Lifted before the checks, so the limit covers no more than the click itself.
            folders_->LimitWrites(false);
            // An export must leave the readings as they were, so the old series is the only
            // outcome.
            Settle(QStringLiteral("Exportieren"), {readings}, before);
            if (lastPath_.isEmpty()) return;
            QString written = lastPath_;
            if (QFileInfo(written).suffix().isEmpty()) written += QStringLiteral(".csv");
            if (folders_->Unwritable(written)) {
              ++counts_.failedSaves;
              // Two separate checks on a save that had to fail: the files there are unchanged, and
              // the window still reports unsaved rows.
              if (folders_->Unwritten() != fullBefore)
                broken_ << QStringLiteral("a save where none can succeed changed a file there");
              if (unsavedBefore && !Window().HasUnsavedRows())
                broken_ << QStringLiteral("a failed save into %1 counted as saved").arg(written);
              return;
            }
            if (unsavedBefore && !Window().HasUnsavedRows()) {
              // The file must give back the very readings copied before the click, not just parse
              // without an error.
              const series::CsvRead back = series::ReadCsv(Contents(written).toStdString());
              if (!back.Ok() || back.readings != readings)
                broken_ << QStringLiteral("the series counts as saved, but %1 does not read back as it: %2")
                               .arg(written, QString::fromStdString(back.error));
            }
          }};
}

UserAction SeriesUser::Open() {
  QAbstractButton* button = ButtonNamed(QStringLiteral("Öffnen"));
  if (button == nullptr) return Record();
  ++counts_.opens;
  return {QStringLiteral("click Öffnen"), [this, button = QPointer<QAbstractButton>(button)] {
            const int before = Window().UndoStack().index();
            const Readings readings = Window().Model().Readings();
            // The file is known only once the dialog was answered: the outcomes are
            // worked out from the file as it stood then, see AskFileName.
            openedPath_.clear();
            openedReadings_.reset();
            if (button) QTest::mouseClick(button.data(), Qt::LeftButton);
            // A save dialog answered inside this open may have switched the limit on.
            folders_->LimitWrites(false);
            // The old series is always allowed, since the file may be refused or the opening
            // declined. The file's readings join it only if the callback found a series in it.
            std::vector<Readings> allowed{readings};
            if (openedReadings_) allowed.push_back(*openedReadings_);
            Settle(QStringLiteral("Öffnen %1").arg(QFileInfo(openedPath_).fileName()), allowed, before);
          }};
}

// Makes two independent checks, against the state recorded for the undo index and against what the
// action allows, so one action can add two messages.
void SeriesUser::Settle(const QString& what, const std::vector<Readings>& allowed, int undoIndexBefore) {
  const QUndoStack& stack = Window().UndoStack();
  const Readings& now = Window().Model().Readings();
  longest_ = std::max(longest_, static_cast<int>(now.size()));
  const auto index = static_cast<std::size_t>(stack.index());
  // A new step raises the index by one and leaves nothing to redo. A redo onto the last step looks
  // the same and rewrites its own entry; it is still checked, because Step copied the expected
  // state into `allowed` beforehand.
  if (stack.index() == undoIndexBefore + 1 && stack.count() == stack.index()) {
    // A new step discards the states that could be redone. After undoing from 5 to 3, a recording
    // gives index 4: entries 0 to 3 stay and the new state becomes entry 4.
    states_.resize(index);
    states_.push_back(now);
  }
  if (index >= states_.size() || states_[index] != now) {
    broken_ << QStringLiteral("after %1 the series (%2 readings) is not what undo step %3 held")
                   .arg(what)
                   .arg(now.size())
                   .arg(index);
    // The record takes over what is there, so that one deviation is not reported again after each
    // later action.
    states_.resize(index + 1);
    states_[index] = now;
  }
  if (std::ranges::find(allowed, now) == allowed.end()) {
    broken_ << QStringLiteral("after %1 the series holds %2 readings, which that action cannot give")
                   .arg(what)
                   .arg(now.size());
  }
}

// Hands the messages over and leaves the list empty, so each is reported once.
QStringList SeriesUser::TakeBroken() { return std::exchange(broken_, {}); }

}  // namespace soak
