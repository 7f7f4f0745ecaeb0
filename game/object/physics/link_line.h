#pragma once

#include <memory>

/// The base of a `Link` in a line of links, each of which owns the next. The owner of the line
/// embeds its first link.
template <class Link>
class LinkLine {
public:
    Link* getLast() {
        Link* last = static_cast<Link*>(this);
        while (last->pNext)
            last = last->pNext.get();
        return last;
    }

    /// Calls `visit(Link&)` for this link and each that follows.
    template <class Visit>
    void forEachLink(Visit visit) {
        for (Link* link = static_cast<Link*>(this); link; link = link->pNext.get())
            visit(*link);
    }

    /// Drops the links that follow.
    void finish() { pNext.reset(); }

    Link* pParent = nullptr; ///< The link before this one.
    std::unique_ptr<Link> pNext;

protected:
    /// Puts a new link at the end of the line.
    Link& append() {
        Link* const last = getLast();
        last->pNext = std::make_unique<Link>();
        last->pNext->pParent = last;
        return *last->pNext;
    }
};
