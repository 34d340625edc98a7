#pragma once
// Internal: intrusive wait nodes and the queue through which every suspended
// routine is resumed. Resuming from one queue drained in a loop (instead of
// resuming a continuation from inside the routine that just finished) keeps
// the stack flat however long a chain of finishing tasks is.

#include <coroutine>
#include <cstddef>

namespace engine::detail {

class NodeList;

// A suspended routine waiting in at most one list; unlinks itself when destroyed,
// so a routine ended while it waits is never resumed.
class ResumeNode {
public:
    ResumeNode() = default;
    ResumeNode(const ResumeNode&) = delete;
    ResumeNode& operator=(const ResumeNode&) = delete;
    ~ResumeNode() { Unlink(); }

    void Unlink();
    bool IsLinked() const { return list_ != nullptr; }
    ResumeNode* Next() const { return next_; }

    std::coroutine_handle<> handle;

private:
    friend class NodeList;
    NodeList* list_ = nullptr;
    ResumeNode* prev_ = nullptr;
    ResumeNode* next_ = nullptr;
};

// Doubly linked list of nodes it does not own.
class NodeList {
public:
    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    ~NodeList() { Clear(); }

    void PushBack(ResumeNode& node);  // unlinks node from any list first
    ResumeNode* Front() const { return head_; }
    ResumeNode* PopFront();
    bool Empty() const { return head_ == nullptr; }
    std::size_t Size() const { return size_; }
    void Clear();  // unlinks every node without resuming it

private:
    friend class ResumeNode;
    void Remove(ResumeNode& node);
    ResumeNode* head_ = nullptr;
    ResumeNode* tail_ = nullptr;
    std::size_t size_ = 0;
};

// Queues node for resumption (in order) and, unless the queue is already
// being drained further up the stack, drains it before returning.
void Schedule(ResumeNode& node);
bool IsDraining();

}  // namespace engine::detail
