#pragma once
// ServerRequestHandler: the backend request gate's settings: where requests go and how long one
// may take. The framework installer binds one copy of the asset for the backend services.

#include <string>

namespace vorel {

struct ServerRequestHandler {
    // The backend's address; empty means offline (no request leaves the device).
    std::string BackendUrl;
    double RequestTimeoutSeconds = 8.0;
};

}  // namespace vorel
