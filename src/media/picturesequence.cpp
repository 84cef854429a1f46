/*
 * Walks a list of picture names by index and answers each step with what the viewer has to do. The
 * moving steps ask their const counterparts first and change the index afterwards, so the answer
 * describes the place being entered. Names, index and fill mode are set together by start().
 */
#include "media/picturesequence.h"

#include "project/limits.h"

bool PictureSequence::start(const QStringList &paths, const QString &arguments)
{
    m_paths = paths.mid(0, Limits::kMaxListFiles);
    m_index = 0;
    m_fillMode = ViewerFillMode(arguments);
    return !m_paths.isEmpty();
}

ViewerStep PictureSequence::next()
{
    const ViewerStep step = nextStep();
    // The index also moves onto an empty name that answers Close; only the end of the list holds
    // it back.
    if (m_index < count() - 1)
        ++m_index;
    return step;
}

ViewerStep PictureSequence::previous()
{
    const ViewerStep step = previousStep();
    if (m_index > 0)
        --m_index;
    return step;
}

ViewerStep PictureSequence::nextStep() const
{
    // This covers an empty list too, where count() - 1 is -1, so stepOnto() gets a valid index.
    if (m_index >= count() - 1)
        return ViewerStep::Close;
    return stepOnto(m_index + 1);
}

ViewerStep PictureSequence::previousStep() const
{
    if (m_index <= 0)
        return ViewerStep::Stay;
    return stepOnto(m_index - 1);
}

ViewerStep PictureSequence::stepOnto(int index) const
{
    // An empty name (two separators in a row) marks the end, from either side.
    return m_paths[index].isEmpty() ? ViewerStep::Close : ViewerStep::Show;
}

QString PictureSequence::currentPath() const
{
    return m_index < count() ? m_paths[m_index] : QString();
}

bool PictureSequence::reachable(int index) const
{
    return index >= 0 && index < count() && !m_paths[index].isEmpty();
}

QStringList PictureSequence::lookAhead() const
{
    QStringList wanted;
    if (m_index >= count())
        return wanted;
    const auto want = [&wanted](const QString &path) {
        if (!wanted.contains(path))
            wanted.append(path);
    };
    want(currentPath());
    if (reachable(m_index + 1))
        want(m_paths[m_index + 1]);
    if (reachable(m_index - 1))
        want(m_paths[m_index - 1]);
    // An empty next name ends the viewing, so nothing behind it is wanted: for a, b, an empty name
    // and c, standing on b gives b and a.
    if (reachable(m_index + 1) && reachable(m_index + 2))
        want(m_paths[m_index + 2]);
    return wanted;
}

FillMode ViewerFillMode(const QString &arguments)
{
    // front() needs a non-empty string, so empty arguments are answered before it.
    if (arguments.isEmpty())
        return FillMode::FillNormal;
    const QChar first = arguments.front().toUpper();
    if (first == u'Z')
        return FillMode::FillZoom;
    if (first == u'S')
        return FillMode::FillStretch;
    return FillMode::FillNormal;
}
