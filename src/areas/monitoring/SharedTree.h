#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVarLengthArray>

#include <memory>
#include <utility>

namespace zt {

// The priority that shapes a SharedTree: a hash of the key, so that the same keys make the same
// shape whatever order they came in, and a tree of n keys is about 2 log n deep.
inline quint64 sharedTreePriority(quint64 key)
{
    // splitmix64: neighbouring labels get unrelated priorities.
    key += 0x9e3779b97f4a7c15ull;
    key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9ull;
    key = (key ^ (key >> 27)) * 0x94d049bb133111ebull;
    return key ^ (key >> 31);
}

inline quint64 sharedTreePriority(const QString& key)
{
    return sharedTreePriority(quint64(qHash(key, size_t(0))));
}

// An ordered map whose copies share their nodes and are never changed: a copy costs one pointer,
// and a change makes a new map that shares every node but the few (about 2 log n) on the paths
// it touched, so that a state holding thousands of entries is copied and changed at the cost of
// a dozen. A treap by the key's hash; it also knows each entry's position (rank and at).
template <class Key, class Value> class SharedTree
{
public:
    struct Node;
    using NodePtr = std::shared_ptr<const Node>;
    struct Node
    {
        Key key;
        Value value;
        quint64 priority;
        qsizetype size;
        NodePtr left;
        NodePtr right;
    };

    qsizetype size() const { return sizeOf(m_root); }
    bool isEmpty() const { return !m_root; }
    // The same nodes: equal without looking at them.
    bool sharesWith(const SharedTree& other) const { return m_root == other.m_root; }
    const Node* root() const { return m_root.get(); }

    const Value* find(const Key& key) const
    {
        for (const Node* node = m_root.get(); node;) {
            if (key < node->key)
                node = node->left.get();
            else if (node->key < key)
                node = node->right.get();
            else
                return &node->value;
        }
        return nullptr;
    }

    // How many keys are less than key.
    qsizetype rank(const Key& key) const
    {
        qsizetype below = 0;
        for (const Node* node = m_root.get(); node;) {
            if (key < node->key) {
                node = node->left.get();
            } else if (node->key < key) {
                below += sizeOf(node->left) + 1;
                node = node->right.get();
            } else {
                return below + sizeOf(node->left);
            }
        }
        return below;
    }

    // The entry at that position, 0 <= index < size().
    const Node& at(qsizetype index) const
    {
        const Node* node = m_root.get();
        for (;;) {
            const qsizetype left = sizeOf(node->left);
            if (index < left) {
                node = node->left.get();
            } else if (index == left) {
                return *node;
            } else {
                index -= left + 1;
                node = node->right.get();
            }
        }
    }

    // The first position whose value fails holds, for values that hold up to some position and
    // fail from there on (as std::partition_point).
    template <class Holds> qsizetype partitionPoint(Holds holds) const
    {
        qsizetype point = 0;
        for (const Node* node = m_root.get(); node;) {
            if (holds(node->value)) {
                point += sizeOf(node->left) + 1;
                node = node->right.get();
            } else {
                node = node->left.get();
            }
        }
        return point;
    }

    // The key given that value; an entry with that key already there is replaced.
    void insert(Key key, Value value)
    {
        const quint64 priority = sharedTreePriority(key);
        m_root = inserted(m_root, std::move(key), std::move(value), priority);
    }

    void remove(const Key& key) { m_root = removed(m_root, key); }

    // Entries in ascending order of their keys, each key greater than the one before.
    static SharedTree fromAscending(QList<std::pair<Key, Value>> entries)
    {
        // The treap of these keys built in one pass (a Cartesian tree), with nodes that are
        // changed while they are built and shared once they are done.
        QList<Building> nodes(entries.size());
        QVarLengthArray<qsizetype, 64> spine;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            nodes[i].priority = sharedTreePriority(entries[i].first);
            qsizetype last = -1;
            while (!spine.isEmpty() && nodes[spine.last()].priority < nodes[i].priority) {
                last = spine.last();
                spine.removeLast();
            }
            nodes[i].left = last;
            if (!spine.isEmpty())
                nodes[spine.last()].right = i;
            spine.append(i);
        }
        SharedTree tree;
        if (!spine.isEmpty())
            tree.m_root = built(nodes, entries, spine.first());
        return tree;
    }

    // In-order, the entries' nodes.
    class Iterator
    {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = Node;

        Iterator() = default;
        explicit Iterator(const Node* root) { descend(root); }

        const Node& operator*() const { return *m_path.last(); }
        const Node* operator->() const { return m_path.last(); }
        Iterator& operator++()
        {
            const Node* node = m_path.last();
            m_path.removeLast();
            descend(node->right.get());
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const
        {
            return m_path.isEmpty()
                       ? other.m_path.isEmpty()
                       : !other.m_path.isEmpty() && m_path.last() == other.m_path.last();
        }

    private:
        void descend(const Node* node)
        {
            for (; node; node = node->left.get())
                m_path.append(node);
        }

        QVarLengthArray<const Node*, 48> m_path;
    };

    Iterator begin() const { return Iterator(m_root.get()); }
    Iterator end() const { return Iterator(); }

    // Whether the values in order are those of other in order, keys aside. Subtrees that both
    // share at the same positions are not looked into, so a tree is compared with the one it was
    // made from at the cost of the paths that changed.
    template <class Same> bool sameValues(const SharedTree& other, Same same) const
    {
        if (m_root == other.m_root)
            return true;
        if (size() != other.size())
            return false;
        return rangeHolds(m_root.get(), other, 0, same);
    }

private:
    struct Building
    {
        qsizetype left = -1;
        qsizetype right = -1;
        quint64 priority = 0;
    };

    static qsizetype sizeOf(const NodePtr& node) { return node ? node->size : 0; }

    static NodePtr made(const Node& like, NodePtr left, NodePtr right)
    {
        const qsizetype size = sizeOf(left) + sizeOf(right) + 1;
        return std::make_shared<const Node>(
            Node{like.key, like.value, like.priority, size, std::move(left), std::move(right)});
    }

    static NodePtr built(const QList<Building>& nodes, QList<std::pair<Key, Value>>& entries,
                         qsizetype at)
    {
        NodePtr left = nodes[at].left < 0 ? nullptr : built(nodes, entries, nodes[at].left);
        NodePtr right = nodes[at].right < 0 ? nullptr : built(nodes, entries, nodes[at].right);
        const qsizetype size = sizeOf(left) + sizeOf(right) + 1;
        return std::make_shared<const Node>(Node{std::move(entries[at].first),
                                                 std::move(entries[at].second), nodes[at].priority,
                                                 size, std::move(left), std::move(right)});
    }

    // The keys below key and those above it; key itself is left out.
    static std::pair<NodePtr, NodePtr> split(const NodePtr& node, const Key& key)
    {
        if (!node)
            return {};
        if (node->key < key) {
            auto [low, high] = split(node->right, key);
            return {made(*node, node->left, std::move(low)), std::move(high)};
        }
        if (key < node->key) {
            auto [low, high] = split(node->left, key);
            return {std::move(low), made(*node, std::move(high), node->right)};
        }
        return {node->left, node->right};
    }

    // Every key of low is below every key of high.
    static NodePtr joined(const NodePtr& low, const NodePtr& high)
    {
        if (!low)
            return high;
        if (!high)
            return low;
        if (low->priority > high->priority)
            return made(*low, low->left, joined(low->right, high));
        return made(*high, joined(low, high->left), high->right);
    }

    static NodePtr inserted(const NodePtr& node, Key key, Value value, quint64 priority)
    {
        if (!node || priority > node->priority) {
            auto [low, high] = split(node, key);
            const qsizetype size = sizeOf(low) + sizeOf(high) + 1;
            return std::make_shared<const Node>(Node{std::move(key), std::move(value), priority,
                                                     size, std::move(low), std::move(high)});
        }
        if (key < node->key)
            return made(*node, inserted(node->left, std::move(key), std::move(value), priority),
                        node->right);
        if (node->key < key)
            return made(*node, node->left,
                        inserted(node->right, std::move(key), std::move(value), priority));
        return std::make_shared<const Node>(
            Node{node->key, std::move(value), node->priority, node->size, node->left, node->right});
    }

    static NodePtr removed(const NodePtr& node, const Key& key)
    {
        if (!node)
            return node;
        if (key < node->key) {
            NodePtr left = removed(node->left, key);
            return left == node->left ? node : made(*node, std::move(left), node->right);
        }
        if (node->key < key) {
            NodePtr right = removed(node->right, key);
            return right == node->right ? node : made(*node, node->left, std::move(right));
        }
        return joined(node->left, node->right);
    }

    // Whether the values of the subtree at node are those of other from position offset on.
    template <class Same>
    static bool rangeHolds(const Node* node, const SharedTree& other, qsizetype offset, Same same)
    {
        if (!node)
            return true;
        if (other.coversExactly(node, offset))
            return true;
        const qsizetype left = sizeOf(node->left);
        return rangeHolds(node->left.get(), other, offset, same) &&
               same(node->value, other.at(offset + left).value) &&
               rangeHolds(node->right.get(), other, offset + left + 1, same);
    }

    // Whether node is the subtree of this tree that holds the positions from offset on.
    bool coversExactly(const Node* node, qsizetype offset) const
    {
        const qsizetype end = offset + node->size;
        qsizetype start = 0;
        for (const Node* here = m_root.get(); here;) {
            if (here == node)
                return start == offset;
            const qsizetype left = sizeOf(here->left);
            if (end <= start + left) {
                here = here->left.get();
            } else if (offset > start + left) {
                start += left + 1;
                here = here->right.get();
            } else {
                return false;
            }
        }
        return false;
    }

    NodePtr m_root;
};

} // namespace zt
