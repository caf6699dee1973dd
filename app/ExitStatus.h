#pragma once

namespace app {

// The program's exit statuses; the README's table lists them for players and scripts.
enum ExitStatus : int {
  kExitOk = 0,
  // The game could not start or go on: no display, the data folder, a failed capture.
  kExitCannotRun = 1,
  // The command line or the --script file does not parse; nothing was played.
  kExitBadInput = 2,
  // A scripted action found nothing to act on or a wait timed out; the game still saved.
  kExitScriptProblems = 3,
  // The last save on the way out failed: the progress since the last good save is lost.
  kExitSaveFailed = 4,
  // The save is there but cannot be opened for writing; nothing was played over it.
  kExitSaveNotOpened = 5,
};

}  // namespace app
