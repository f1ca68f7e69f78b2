/*
 * Sorts the arguments into one action in a single pass. The first fault returns Misuse at once;
 * otherwise the loop collects the two flags, the files and the task, and the action is chosen
 * after it, so help and version count wherever they stand. Options meant for Qt are recognised by
 * fixed name lists and skipped without being stored, since Qt reads the argument list itself.
 */
#include "CommandLine.h"

#include <algorithm>
#include <string_view>

namespace {

// Qt's options that take the next argument as their value, and those that stand alone.
// Qt reads them with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "title", "icon", "name", "style", "stylesheet",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
// Qt's options written as name=value.
constexpr std::string_view kQtOptionsJoined[] = {"style=", "stylesheet=", "qmljsdebugger=", "dialogs=",
                                                 "fontengine="};

bool Contains(const auto& list, std::string_view name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// The prefixes include the equals sign, so "style=fusion" matches here, while a plain "style"
// belongs to the list of options that take the next argument.
bool IsJoinedQtOption(std::string_view name) {
  return std::any_of(std::begin(kQtOptionsJoined), std::end(kQtOptionsJoined),
                     [name](std::string_view prefix) { return name.starts_with(prefix); });
}

CommandLineChoice Misuse(std::string error) { return {CommandLineAction::Misuse, std::move(error), {}, {}}; }

}  // namespace

CommandLineChoice ReadCommandLine(const std::vector<std::string>& arguments) {
  bool help = false;
  bool version = false;
  std::vector<std::string> files;
  std::optional<lesson::Task> task;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-h" || argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "-v" || argument == "--version") {
      version = true;
      continue;
    }
    if (argument.empty() || argument == "-") return Misuse("unerwartetes Argument „" + argument + "“");
    if (argument[0] != '-') {
      files.push_back(argument);
      continue;
    }
    std::string_view name(argument);
    // A bare "--" leaves an empty name, matches no list and ends as an unknown option, so it does
    // not mark the end of the options.
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    if (name == "aufgabe" || name.starts_with("aufgabe=")) {
      std::string code;
      if (name == "aufgabe") {
        if (i + 1 == arguments.size()) return Misuse("der Option „" + argument + "“ fehlt ihr Wert");
        // The next argument is the code whatever it looks like, even "-h"; advancing i keeps the
        // loop from reading it again.
        code = arguments[++i];
      } else {
        // Cuts at the first equals sign, so further ones stay in the code: "aufgabe=A=B" gives
        // "A=B".
        code = name.substr(name.find('=') + 1);
      }
      lesson::DecodedTask decoded = lesson::DecodeTask(code);
      if (!decoded.task) return Misuse("--aufgabe: " + decoded.error);
      // A repeated option replaces the task read before.
      task = std::move(decoded.task);
      continue;
    }
    if (Contains(kQtFlags, name) || IsJoinedQtOption(name)) continue;
    if (Contains(kQtOptionsWithValue, name)) {
      if (i + 1 == arguments.size()) return Misuse("der Option „" + argument + "“ fehlt ihr Wert");
      // Without this step, "wayland" in "-platform wayland" would be taken for a file to open.
      ++i;
      continue;
    }
    return Misuse("unbekannte Option „" + argument + "“");
  }
  // Help wins when both flags are set; either way files and task are dropped.
  if (help) return {CommandLineAction::Help, {}, {}, {}};
  if (version) return {CommandLineAction::Version, {}, {}, {}};
  return {CommandLineAction::Run, {}, std::move(files), std::move(task)};
}

std::string UsageText() {
  return "Aufruf: quantolux [-h | --help] [-v | --version] [--aufgabe CODE] [Qt-Optionen] [DATEI …]\n";
}

std::string HelpText() {
  return UsageText() +
         "\n"
         "Quantolux simuliert den Photoeffekt nach der Gegenfeldmethode für den Physikunterricht.\n"
         "Ohne Optionen öffnet es sein Fenster. Eine Datei öffnet es im Fenster „Messreihe“,\n"
         "mehrere Dateien (die Messreihen der Gruppen einer Klasse) in der Klassenauswertung.\n"
         "\n"
         "Optionen:\n"
         "  -h, --help      diese Hilfe zeigen und beenden\n"
         "  -v, --version   die Version zeigen und beenden\n"
         "  --aufgabe CODE  die Aufgabe der Gruppe öffnen: die Kathoden heißen dann\n"
         "                  „Probe A“ bis „Probe D“, ihre Austrittsarbeit ist unbekannt\n"
         "\n"
         "Dazu versteht es die üblichen Optionen von Qt, etwa „-platform wayland“.\n"
         "Mehr in der Handbuchseite: man quantolux\n";
}

std::string VersionText() {
  // The macro must expand to a string literal, which the compiler joins with its neighbours.
  return "Quantolux " QUANTOLUX_VERSION "\n"
         "Freie Software unter der GNU General Public License, Version 3 oder später.\n";
}
