/*
 * Source and tokens share one CancelState through shared_ptr, while registrations reach it through
 * weak_ptr, so holding a registration does not keep the state alive. Register stores a callback in
 * the state's map, and Cancel drains that map synchronously on the calling thread. Linked sources
 * build on the same path: a callback on the parent token cancels the child's state. There is no
 * locking, so calls on one state must not overlap across threads.
 */
#include "engine/task/CancellationToken.hpp"

#include <map>
#include <utility>

namespace engine {

namespace detail {

class CancelState {
public:
    bool canceled = false;
    // Starts at 1 because 0 marks an empty registration.
    std::uint64_t nextId = 1;
    // Ordered by id, so callbacks run in the order they were registered.
    std::map<std::uint64_t, std::function<void()>> callbacks;
    std::vector<CancellationRegistration> parents;  // of a linked source

    void Cancel() {
        if (canceled) return;
        // Set before the callbacks run, so a nested Cancel returns early and a Register made from
        // a callback runs its function at once.
        canceled = true;
        parents.clear();
        // Take one callback at a time: a callback may unregister others.
        while (!callbacks.empty()) {
            auto it = callbacks.begin();
            std::function<void()> fn = std::move(it->second);
            // Erased before the call, so a callback may dispose its own registration without
            // destroying the function being run. If callback 1 disposes registration 2, the loop
            // finds the map empty and 2 does not run.
            callbacks.erase(it);
            fn();
        }
    }
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Unregisters the callback held so far, which would otherwise stay in its map with no
        // handle to remove it.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Dispose();
}

void CancellationRegistration::Dispose() {
    if (auto state = state_.lock()) state->callbacks.erase(id_);
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
    if (!state_) return {};
    if (state_->canceled) {
        fn();
        return {};
    }
    const std::uint64_t id = state_->nextId++;
    state_->callbacks.emplace(id, std::move(fn));
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    return CreateLinked(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancelState> weak = source.state_;
    for (const CancellationToken& token : tokens) {
        // A weak link: the parent does not keep the linked state alive.
        auto registration = token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
        // An already cancelled token ran the lambda inside Register, so further links are
        // pointless.
        if (source.state_->canceled) break;
        // Kept in the child's state, so the links are unregistered from the parents when that
        // state is cancelled or destroyed.
        source.state_->parents.push_back(std::move(registration));
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationTokenSource::Cancel() {
    if (!state_) return;
    auto keep = state_;  // a callback may drop the last other owner
    keep->Cancel();
}

}  // namespace engine
