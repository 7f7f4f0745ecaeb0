/*
 * Links nodes through pointers that the nodes hold themselves, so adding and removing allocate
 * nothing, and each node's pointer back to its list lets its destructor unlink it.
 */
#include "game/core/link_list.h"

acpLinkList::~acpLinkList() {
    if (list_ != nullptr) {
        list_->del(this);
    }
}

void acpLinkListManager::add(acpLinkList* node) {
    if (node->isLinked()) {
        return;
    }
    node->previous_ = last_;
    (last_ != nullptr ? last_->next_ : first_) = node;
    last_ = node;
    node->list_ = this;
    node->linkState_ = acpLinkList::LinkState::Linked;
    ++count_;
}

void acpLinkListManager::del(acpLinkList* node) {
    if (node->list_ != this) {
        return;
    }
    (node->previous_ != nullptr ? node->previous_->next_ : first_) = node->next_;
    (node->next_ != nullptr ? node->next_->previous_ : last_) = node->previous_;
    node->previous_ = node->next_ = nullptr;
    node->list_ = nullptr;
    // Only `Linked` stops `add`, so a removed node can join this list or another again.
    node->linkState_ = acpLinkList::LinkState::Removed;
    --count_;
}

void acpLinkListManager::clear() {
    while (first_ != nullptr) {
        del(first_);
    }
}
