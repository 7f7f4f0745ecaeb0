#pragma once

class _sTask;

/// A place in a task manager's ring: a task, the leader of a priority, or a bookmark.
/// It leaves the ring when it is destroyed.
class TaskLink {
public:
    explicit TaskLink(_sTask* task = nullptr) : task_(task) {}
    ~TaskLink() { unlink(); }
    TaskLink(const TaskLink&) = delete;
    TaskLink& operator=(const TaskLink&) = delete;

    /// Null for leaders and bookmarks.
    _sTask* task() const { return task_; }
    TaskLink* next() const { return next_; }

    void linkAfter(TaskLink& place) {
        previous_ = &place;
        next_ = place.next_;
        next_->previous_ = this;
        place.next_ = this;
    }

    void linkBefore(TaskLink& place) { linkAfter(*place.previous_); }

    void unlink() {
        previous_->next_ = next_;
        next_->previous_ = previous_;
        previous_ = next_ = this;
    }

private:
    _sTask* task_;
    TaskLink* previous_ = this;
    TaskLink* next_ = this;
};
