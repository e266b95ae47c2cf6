// Indexed controls sharing one name (cmbDate(3), Label(91)). Indexes may be sparse: Label 91
// can exist without 0 to 90. Members are held weakly: a destroyed member reads as missing.
#pragma once

#include <QPointer>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace vb {

template <class T>
class ControlArray {
    using Map = std::map<int, QPointer<T>>;

public:
    ControlArray() = default;
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    // Puts a control at an index (replacing any control there).
    void add(int index, T* control) { m_members[index] = control; }
    bool remove(int index) { return m_members.erase(index) > 0; }

    // The member at index, nullptr when there is none.
    T* operator[](int index) const
    {
        const auto it = m_members.find(index);
        return it == m_members.end() ? nullptr : it->second.data();
    }
    bool contains(int index) const { return (*this)[index] != nullptr; }
    // The index of a member, -1 for a control that is not one.
    int indexOf(const T* control) const
    {
        for (const auto& [index, member] : m_members)
            if (control && member.data() == control)
                return index;
        return -1;
    }

    int count() const
    {
        int n = 0;
        for (const auto& m : m_members)
            n += m.second ? 1 : 0;
        return n;
    }
    // Lowest and highest index; 0 and -1 for an empty array, so a loop from one to the
    // other runs no turn.
    int lbound() const
    {
        for (const auto& m : m_members)
            if (m.second)
                return m.first;
        return 0;
    }
    int ubound() const
    {
        for (auto it = m_members.rbegin(); it != m_members.rend(); ++it)
            if (it->second)
                return it->first;
        return -1;
    }
    std::vector<int> indexes() const
    {
        std::vector<int> out;
        for (const auto& m : m_members)
            if (m.second)
                out.push_back(m.first);
        return out;
    }

    // Iterates over the existing members in index order; *it is the control, it.index() its
    // index.
    class const_iterator {
    public:
        const_iterator(typename Map::const_iterator it, typename Map::const_iterator end)
            : m_it(it), m_end(end)
        {
            skipMissing();
        }
        T* operator*() const { return m_it->second.data(); }
        int index() const { return m_it->first; }
        const_iterator& operator++()
        {
            ++m_it;
            skipMissing();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }

    private:
        void skipMissing()
        {
            while (m_it != m_end && !m_it->second)
                ++m_it;
        }
        typename Map::const_iterator m_it, m_end;
    };
    const_iterator begin() const { return {m_members.begin(), m_members.end()}; }
    const_iterator end() const { return {m_members.end(), m_members.end()}; }

private:
    QString m_name;
    Map m_members;
};

} // namespace vb
