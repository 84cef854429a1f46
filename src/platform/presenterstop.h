#pragma once

// The exit status with which a player that runs with our key bindings ends when the presenter
// stops it with a key (Escape, B, q): the running order can then tell a film that was stopped
// from one that played to its end. No player uses it for anything of its own.
constexpr int kStoppedByPresenterExitCode = 77;
