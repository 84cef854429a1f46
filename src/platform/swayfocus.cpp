/*
 * Gives the keyboard to a window or an output by sending sway commands over its socket.
 * FocusOwnWindow fetches the tree, has FindOwnWindow pick a container id out of it and names that
 * id in the focus command; FocusOutput needs no tree. Nothing is kept between calls, and a step
 * that fails ends the call with false.
 */
#include "platform/swayfocus.h"

#include "platform/logging.h"
#include "platform/swayipc.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A window's node is judged by the output it lies under, so the name of the nearest output above
// it is handed down the recursion.
void Collect(const QJsonObject &node, const QString &output, qint64 pid, const QString &title,
             const QString &wantedOutput, std::optional<qint64> &found)
{
    const QString here = node.value(QLatin1String("type")).toString() == QLatin1String("output")
                             ? node.value(QLatin1String("name")).toString()
                             : output;
    const qint64 id = node.value(QLatin1String("id")).toInteger();
    // The highest id wins in whatever order the nodes come: of matches 31 and 12, found stays 31.
    if (node.value(QLatin1String("pid")).toInteger() == pid && here == wantedOutput &&
        node.value(QLatin1String("name")).toString() == title && (!found || id > *found))
        found = id;
    for (const char *children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            Collect(child.toObject(), here, pid, title, wantedOutput, found);
    }
}

} // namespace

std::optional<qint64> FindOwnWindow(const QJsonObject &tree, qint64 pid, const QString &title,
                                    const QString &output)
{
    std::optional<qint64> found;
    // A node without a pid reads as 0, so a pid of 0 would match containers that are no window.
    if (pid > 0 && !output.isEmpty())
        Collect(tree, {}, pid, title, output, found);
    return found;
}

bool FocusOwnWindow(const SwayIpc &ipc, qint64 pid, const QString &title, const QString &output)
{
    const std::optional<QByteArray> tree = ipc.request(SwayIpc::Message::GetTree);
    if (!tree)
        return false;
    const std::optional<qint64> id =
        FindOwnWindow(QJsonDocument::fromJson(*tree).object(), pid, title, output);
    if (!id) {
        qCDebug(lcPlatform) << "sway has no window" << title << "of ours on" << output;
        return false;
    }
    const bool focused = ipc.runCommand(QStringLiteral("[con_id=%1] focus").arg(*id));
    qCDebug(lcPlatform) << "sway" << (focused ? "focused" : "did not focus") << "our window"
                        << title << "on" << output;
    return focused;
}

bool FocusOutput(const SwayIpc &ipc, const QString &output)
{
    // sway reads a quoted name as one word; an output's name holds no quotes of its own.
    if (output.isEmpty() || output.contains(u'"'))
        return false;
    return ipc.runCommand(QStringLiteral("focus output \"%1\"").arg(output));
}
