#pragma once

#include <QStringView>

// The leading whole number of a text as C's atoi reads it: blanks, an optional sign, digits;
// anything else ends it, and a text without digits gives 0. Values beyond int are held at its
// limits.
int LeadingNumber(QStringView text);
