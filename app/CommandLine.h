#pragma once
// The program's own options (help, version), read before Qt is started, so that they
// work without a display. Qt's usual options pass through to Qt.

#include <optional>
#include <string>
#include <vector>

#include "Task.h"

enum class CommandLineAction {
  Run,      // start the window
  Help,     // print HelpText(), exit 0
  Version,  // print VersionText(), exit 0
  Misuse,   // print the error and UsageText() on the error stream, exit 2
};

struct CommandLineChoice {
  CommandLineAction action = CommandLineAction::Run;
  std::string error;  // German, set for Misuse
  // Files to open, as a file manager's "Open with" passes them: one opens in the series
  // window, several make the class's evaluation.
  std::vector<std::string> files;
  // `--aufgabe CODE`: the task a group works on, read from its code.
  std::optional<lesson::Task> task;
};

// `arguments` without the program's name. A fault anywhere wins over help and version.
CommandLineChoice ReadCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string HelpText();
std::string VersionText();

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitMisuse = 2;
