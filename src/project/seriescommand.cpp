/*
 * Compares the whole field, case included, so an empty field or a list such as "@gong;a.mp3" gives
 * None.
 */
#include "project/seriescommand.h"

SeriesCommand CommandOf(const QString &file)
{
    if (file == QLatin1String("@back"))
        return SeriesCommand::Back;
    if (file == QLatin1String("@exit"))
        return SeriesCommand::Exit;
    if (file == QLatin1String("@gong"))
        return SeriesCommand::Gong;
    if (file == QLatin1String("@open"))
        return SeriesCommand::Open;
    return SeriesCommand::None;
}
