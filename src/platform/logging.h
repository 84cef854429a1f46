#pragma once

#include <QLoggingCategory>

// What a person needs to see when an evening goes wrong. Off by default; turn them on with
// QT_LOGGING_RULES="vorlent.*=true" (or one of them, e.g. "vorlent.playback=true").
Q_DECLARE_LOGGING_CATEGORY(lcProject)      // vorlent.project: loading and saving projects
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)     // vorlent.playback: series started and ended
Q_DECLARE_LOGGING_CATEGORY(lcAudio)        // vorlent.audio: the audio device and the volume
Q_DECLARE_LOGGING_CATEGORY(lcPresentation) // vorlent.presentation: the screen and its monitor
Q_DECLARE_LOGGING_CATEGORY(lcMedia)        // vorlent.media: pictures and the image viewer
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)     // vorlent.platform: processes of the shows
Q_DECLARE_LOGGING_CATEGORY(lcEditor)       // vorlent.editor: what the editor opened, when shown
