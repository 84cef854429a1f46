#pragma once

#include <QString>

// An own key as the own-keys dialog shows it: the code in lower-case hexadecimal, a blank, and
// in parentheses the character of its low byte (Windows-1252), so that a letter key shows its
// letter. A control character has no face and leaves the parentheses empty. 0 is no key: an
// empty text.
QString OwnKeyText(int code);
