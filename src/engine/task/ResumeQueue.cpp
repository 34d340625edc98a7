#include "engine/task/ResumeQueue.hpp"

namespace engine::detail {

void ResumeNode::Unlink() {
    if (list_) list_->Remove(*this);
}

void NodeList::PushBack(ResumeNode& node) {
    node.Unlink();
    node.list_ = this;
    node.prev_ = tail_;
    node.next_ = nullptr;
    if (tail_) {
        tail_->next_ = &node;
    } else {
        head_ = &node;
    }
    tail_ = &node;
    ++size_;
}

void NodeList::Remove(ResumeNode& node) {
    if (node.prev_) {
        node.prev_->next_ = node.next_;
    } else {
        head_ = node.next_;
    }
    if (node.next_) {
        node.next_->prev_ = node.prev_;
    } else {
        tail_ = node.prev_;
    }
    node.list_ = nullptr;
    node.prev_ = node.next_ = nullptr;
    --size_;
}

ResumeNode* NodeList::PopFront() {
    ResumeNode* node = head_;
    if (node) Remove(*node);
    return node;
}

void NodeList::Clear() {
    while (head_) Remove(*head_);
}

namespace {
// One thread runs all routines, so one queue serves them all.
NodeList& ReadyQueue() {
    static NodeList queue;
    return queue;
}
bool draining = false;
}  // namespace

bool IsDraining() {
    return draining;
}

void Schedule(ResumeNode& node) {
    ReadyQueue().PushBack(node);
    if (draining) return;
    draining = true;
    // The node is unlinked before its routine resumes, so a routine may wait
    // again on the same node, and ending a queued routine removes it from here.
    while (ResumeNode* next = ReadyQueue().PopFront()) {
        std::coroutine_handle<> handle = next->handle;
        if (handle) handle.resume();
    }
    draining = false;
}

}  // namespace engine::detail
