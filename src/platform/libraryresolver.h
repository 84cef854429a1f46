#pragma once

#include "platform/logging.h"

#include <QLibrary>

/**
 * Fills a table of function pointers from a library loaded at run time rather than linked:
 * a library that is large to load and seldom needed comes in only when it is first used.
 * Every missing function is said in the log, and the table counts as incomplete.
 */
class LibraryResolver
{
public:
    explicit LibraryResolver(QLibrary &library) : m_library(library) {}

    template <typename Function>
    void operator()(Function &entry, const char *symbol)
    {
        entry = reinterpret_cast<Function>(m_library.resolve(symbol));
        if (!entry) {
            qCWarning(lcPlatform) << m_library.fileName() << "has no" << symbol;
            m_complete = false;
        }
    }

    bool complete() const { return m_complete; }

private:
    QLibrary &m_library;
    bool m_complete = true;
};
