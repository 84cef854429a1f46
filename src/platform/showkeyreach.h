#pragma once

// Whether the presentation can take the remote's keys from a show of another program on this
// desktop: under X11 it can (X11ShowKeyGrab), in a Wayland session, where one client never
// sees another's keys, it cannot. Decided from the session's environment, so the check before
// the evening answers as the evening will.
bool ShowKeysCanBeTaken();
