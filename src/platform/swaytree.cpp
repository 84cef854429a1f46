/*
 * Flattens sway's nested JSON tree into a list of windows and a list of outputs. read parses the
 * reply and hands its root to collect, which goes down recursively and notes for each window the
 * output above it. view and outputFor then search those lists, which are a snapshot: seeing a
 * change takes another read.
 */
#include "platform/swaytree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Deep enough for any real layout; a deeper reply is not followed further.
constexpr int kDeepestNesting = 64;

QRect rectOf(const QJsonObject &node)
{
    const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
    return QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
                 rect.value(QLatin1String("width")).toInt(),
                 rect.value(QLatin1String("height")).toInt());
}

// Only X windows say what they are; a Wayland dialog is known by nothing sway reports.
bool isDialog(const QJsonObject &node)
{
    const QJsonObject x = node.value(QLatin1String("window_properties")).toObject();
    const QString type = x.value(QLatin1String("window_type")).toString();
    // Without window_properties the type is empty and transient_for reads as 0, so the node is not
    // taken for a dialog.
    return (!type.isEmpty() && type != QLatin1String("normal") &&
            type != QLatin1String("unknown")) ||
           x.value(QLatin1String("transient_for")).toInteger() != 0;
}

void collect(const QJsonObject &node, const QString &output, int depth, SwayTree &tree)
{
    if (depth > kDeepestNesting)
        return;
    QString within = output;
    const QString type = node.value(QLatin1String("type")).toString();
    // sway's scratchpad is an output of its own that nobody sees.
    if (type == QLatin1String("output")) {
        // The name is handed down even for an output that is not listed, so windows in the
        // scratchpad still appear in views, under a name starting with "__".
        within = node.value(QLatin1String("name")).toString();
        if (!within.startsWith(QLatin1String("__")))
            tree.outputs.append({within, rectOf(node)});
    }
    const QJsonArray tiled = node.value(QLatin1String("nodes")).toArray();
    const QJsonArray floating = node.value(QLatin1String("floating_nodes")).toArray();
    const qint64 pid = node.value(QLatin1String("pid")).toInteger();
    // A container with children is a layout and not a window, so only leaves with a process count.
    if ((type == QLatin1String("con") || type == QLatin1String("floating_con")) && pid > 0 &&
        tiled.isEmpty() && floating.isEmpty())
        tree.views.append({node.value(QLatin1String("id")).toInteger(), pid, within,
                           node.value(QLatin1String("fullscreen_mode")).toInt() != 0,
                           node.value(QLatin1String("focused")).toBool(), isDialog(node)});
    for (const QJsonArray &children : {tiled, floating}) {
        for (const QJsonValue &child : children)
            collect(child.toObject(), within, depth + 1, tree);
    }
}

} // namespace

SwayTree SwayTree::read(const QByteArray &json)
{
    SwayTree tree;
    collect(QJsonDocument::fromJson(json).object(), {}, 0, tree);
    return tree;
}

// The pointer leads into views, so it holds only as long as this tree lives and the list is
// unchanged.
const SwayTree::View *SwayTree::view(qint64 id) const
{
    for (const View &candidate : views) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

QString SwayTree::outputFor(const QRect &monitor) const
{
    // All corners are tried before any centre. A monitor of 3840 by 2160 at (1920, 0) matches an
    // output of 1280 by 720 there, though its centre, (3839, 1079), lies outside that output.
    for (const Output &output : outputs) {
        if (output.rect.topLeft() == monitor.topLeft())
            return output.name;
    }
    for (const Output &output : outputs) {
        if (output.rect.contains(monitor.center()))
            return output.name;
    }
    return {};
}
