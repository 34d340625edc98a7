#pragma once
// HalvexStorageService: the client-wide cloud storage. Values travel as JSON; Get<T> and Set<T>
// convert with nlohmann's reader and writer for T. A storage that is not ready answers with
// StorageErrorCode::NetworkFailure.

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Task.hpp"

namespace vorel {

enum class UploadMode : std::int32_t { ModeRaw = 1, ModeCompressed = 2 };

enum class StorageErrorCode : std::int32_t { None = 0, NetworkFailure = 1, Conflict = 2, NotFound = 3 };

// What a storage call gives back: the value (the type's default on an error) and the error code.
template <class T>
struct StoragePayload {
    T Value{};
    StorageErrorCode ErrorCode = StorageErrorCode::None;
};

class HalvexStorageService {
public:
    // Given (local, remote) when the stored value changed since it was read; returns the value to keep.
    using JsonConflictResolver =
        std::function<nlohmann::json(const nlohmann::json& local, const nlohmann::json& remote)>;

    virtual ~HalvexStorageService() = default;
    // Waits until the session is ready, then opens the storage.
    virtual engine::Task<> Init() = 0;
    virtual bool IsReady() const = 0;

    virtual engine::Task<StoragePayload<nlohmann::json>> GetJson(std::string key) = 0;
    // Account id -> value.
    virtual engine::Task<StoragePayload<nlohmann::json>> GetJson(std::vector<std::string> accountIds,
                                                                 std::string key) = 0;
    virtual engine::Task<StoragePayload<nlohmann::json>> SetJson(std::string key, nlohmann::json value,
                                                                 JsonConflictResolver onConflict,
                                                                 UploadMode uploadMode) = 0;

    template <class T>
    engine::Task<StoragePayload<T>> Get(std::string key) {
        co_return Convert<T>(co_await GetJson(std::move(key)));
    }
    template <class T>
    engine::Task<StoragePayload<std::map<std::string, T>>> Get(std::vector<std::string> accountIds, std::string key) {
        co_return Convert<std::map<std::string, T>>(co_await GetJson(std::move(accountIds), std::move(key)));
    }
    template <class T>
    engine::Task<StoragePayload<T>> Set(std::string key, T value, std::function<T(const T&, const T&)> onConflict,
                                        UploadMode uploadMode = UploadMode::ModeCompressed) {
        JsonConflictResolver resolver;
        if (onConflict) {
            resolver = [onConflict](const nlohmann::json& local, const nlohmann::json& remote) {
                return nlohmann::json(onConflict(local.get<T>(), remote.get<T>()));
            };
        }
        co_return Convert<T>(
            co_await SetJson(std::move(key), nlohmann::json(std::move(value)), std::move(resolver), uploadMode));
    }

private:
    // A value that does not read as T gives the default (the error code stays what the call said).
    template <class T>
    static StoragePayload<T> Convert(const StoragePayload<nlohmann::json>& payload) {
        StoragePayload<T> typed;
        typed.ErrorCode = payload.ErrorCode;
        if (payload.ErrorCode == StorageErrorCode::None && !payload.Value.is_null()) {
            try {
                typed.Value = payload.Value.get<T>();
            } catch (const nlohmann::json::exception&) {
                typed.Value = T{};
            }
        }
        return typed;
    }
};

}  // namespace vorel
