#pragma once
// Cooperative cancellation: a source cancels, tokens observe, registrations
// run a callback once on cancel. A cancelled wait throws OperationCanceled,
// which ends a routine silently.

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class CancelState;
}

// Thrown by a wait whose token was cancelled; Forget() swallows it.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "operation canceled"; }
};

// RAII handle of a callback registered on a token; destroying it unregisters.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    void Dispose();

private:
    std::weak_ptr<detail::CancelState> state_;
    std::uint64_t id_ = 0;
};

// A view of a cancellation source; the default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Calls fn once when the token is cancelled, or at once if it already is
    // (then the registration is empty). Callbacks run in registration order.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> fn) const;

private:
    std::shared_ptr<detail::CancelState> state_;
};

// Owns a cancellation state. Destroying the source does not cancel.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource() = default;

    // A source that is cancelled when any of the given tokens is (or at once
    // if one already is); cancelling it does not cancel them.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Runs every registered callback synchronously; a second call does nothing.
    void Cancel();

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
