#pragma once
// HalvexAssetsService: the downloadable-asset store: its asset list and local copies.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/backendcontracts/HalvexRecords.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class HalvexAssetsService {
public:
    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(float progress)>;  // 0..1

    virtual ~HalvexAssetsService() = default;
    // Waits until the session is ready, opens the store and starts loading the asset list.
    virtual engine::Task<> Init() = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsMetaDataFetched() const = 0;
    virtual engine::Task<bool> LoadMetaData(SuccessCallback onSuccess, ErrorCallback onError,
                                            engine::CancellationToken token) = 0;
    virtual engine::Task<bool> Load(std::vector<std::string> names, SuccessCallback onSuccess, ErrorCallback onError,
                                    ProgressCallback onProgress, engine::CancellationToken token) = 0;
    virtual engine::Task<bool> LoadAll(SuccessCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress,
                                       engine::CancellationToken token) = 0;
    // Empty when there is none.
    virtual std::map<std::string, AssetInfo> GetMetaData() const = 0;
    virtual std::vector<std::string> GetNames() const = 0;
    // The local file path of an asset.
    virtual std::string GetPath(const std::string& name) const = 0;
};

}  // namespace vorel
