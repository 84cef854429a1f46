#pragma once

#include <QString>

// The file filters of the numbered texts are written as Windows writes them:
// "Name|*.a;*.b|Other|*.*||". Qt's file dialog wants "Name (*.a *.b);;Other (*)".
// "*.*" matches every file there, also a name without a dot, so it becomes "*". A name that
// already ends in its pattern list in brackets shows the patterns Qt will use instead.
QString qtFileDialogFilter(const QString &windowsFilter);

// The default extension of a chooser ("*.vrl", ".jpg", "*.*") as Qt's default suffix
// ("vrl", "jpg", or empty when any extension will do).
QString qtDefaultSuffix(const QString &windowsDefaultExtension);
