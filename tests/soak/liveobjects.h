#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <mutex>
#include <unordered_set>

// Qt's own table of hooks for debugging tools: QtCore calls the entries at the given indices
// for every QObject made and destroyed, on any thread.
extern Q_CORE_EXPORT quintptr qtHookData[];

/**
 * Every QObject alive in the process, counted by class, through QtCore's object hooks. One at
 * a time: it takes the hooks over while it lives and hands them back afterwards.
 */
class LiveObjects
{
public:
    LiveObjects()
    {
        s_instance = this;
        m_previousAdd = qtHookData[kAddQObject];
        m_previousRemove = qtHookData[kRemoveQObject];
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjects()
    {
        qtHookData[kAddQObject] = m_previousAdd;
        qtHookData[kRemoveQObject] = m_previousRemove;
        s_instance = nullptr;
    }
    LiveObjects(const LiveObjects &) = delete;
    LiveObjects &operator=(const LiveObjects &) = delete;

    // Only where no other thread makes objects: the class names are read from the objects.
    QMap<QString, int> countByClass() const
    {
        std::lock_guard lock(m_mutex);
        QMap<QString, int> counts;
        for (const QObject *object : m_objects)
            ++counts[QString::fromLatin1(object->metaObject()->className())];
        return counts;
    }
    int count() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_objects.size());
    }

private:
    // The indices of QHooks::AddQObject and QHooks::RemoveQObject, the same since Qt 5.4.
    static constexpr int kAddQObject = 3;
    static constexpr int kRemoveQObject = 4;
    using Hook = void (*)(QObject *);

    static void added(QObject *object)
    {
        {
            std::lock_guard lock(s_instance->m_mutex);
            s_instance->m_objects.insert(object);
        }
        if (s_instance->m_previousAdd)
            reinterpret_cast<Hook>(s_instance->m_previousAdd)(object);
    }
    static void removed(QObject *object)
    {
        {
            std::lock_guard lock(s_instance->m_mutex);
            s_instance->m_objects.erase(object);
        }
        if (s_instance->m_previousRemove)
            reinterpret_cast<Hook>(s_instance->m_previousRemove)(object);
    }

    static inline LiveObjects *s_instance = nullptr;
    mutable std::mutex m_mutex;
    std::unordered_set<const QObject *> m_objects;
    quintptr m_previousAdd = 0;
    quintptr m_previousRemove = 0;
};
