/*
 * Defines the logging categories with warning as their default threshold: warnings and critical
 * messages appear, debug and info messages wait for a logging rule.
 */
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcProject, "vorlent.project", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayback, "vorlent.playback", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAudio, "vorlent.audio", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPresentation, "vorlent.presentation", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMedia, "vorlent.media", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "vorlent.platform", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditor, "vorlent.editor", QtWarningMsg)
