#pragma once

#include <cstdint>

class acpLinkListManager;

/// A node of an intrusive list; derive from it. It leaves its list when it is destroyed.
class acpLinkList {
public:
    enum class LinkState : int32_t { New, Linked, Removed };

    acpLinkList() = default;
    ~acpLinkList();
    acpLinkList(const acpLinkList&) = delete;
    acpLinkList& operator=(const acpLinkList&) = delete;

    LinkState getLinkState() const { return linkState_; }
    bool isLinked() const { return linkState_ == LinkState::Linked; }

    /// Null at the ends of the list, and outside one.
    acpLinkList* getPrev() const { return previous_; }
    acpLinkList* getNext() const { return next_; }

private:
    friend class acpLinkListManager;

    LinkState linkState_ = LinkState::New;
    acpLinkList* previous_ = nullptr;
    acpLinkList* next_ = nullptr;
    acpLinkListManager* list_ = nullptr;
};

/// An intrusive list. It owns no node, and the nodes may outlive it.
class acpLinkListManager {
public:
    acpLinkListManager() = default;
    ~acpLinkListManager() { clear(); }
    acpLinkListManager(const acpLinkListManager&) = delete;
    acpLinkListManager& operator=(const acpLinkListManager&) = delete;

    /// Appends the node unless it is linked already.
    void add(acpLinkList* node);

    /// Unlinks the node if it is in this list.
    void del(acpLinkList* node);
    void clear();

    acpLinkList* getFirst() const { return first_; }
    acpLinkList* getLast() const { return last_; }
    int32_t getCount() const { return count_; }

    /// The first node that `matches`, for a list whose nodes are all `Node`s; null without one.
    template <class Node, class Predicate>
    Node* find(Predicate matches) const {
        for (acpLinkList* node = first_; node != nullptr; node = node->next_) {
            if (matches(*static_cast<Node*>(node))) {
                return static_cast<Node*>(node);
            }
        }
        return nullptr;
    }

    /// Visits the nodes in order. `visit` may unlink or destroy the node that it is given.
    template <class Node, class Visitor>
    void forEach(Visitor visit) const {
        for (acpLinkList* node = first_; node != nullptr;) {
            acpLinkList* next = node->next_;
            visit(*static_cast<Node*>(node));
            node = next;
        }
    }

private:
    acpLinkList* first_ = nullptr;
    acpLinkList* last_ = nullptr;
    int32_t count_ = 0;
};
