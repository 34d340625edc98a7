/*
 * Deactivates its object on waking unless the build's platform is one it is marked for; with
 * neither mark set, the object goes everywhere.
 */
#include "core/appservices/PlatformDependencyHandler.hpp"

#include "core/appservices/ApplicationService.hpp"
#include "engine/scene/GameObject.hpp"

namespace vorel {

bool PlatformDependencyHandler::Keeps(bool isIOS, bool isAndroid) {
    return (ApplicationService::iOS() && isIOS) || (ApplicationService::Android() && isAndroid);
}

void PlatformDependencyHandler::Awake() {
    if (!Keeps(isIOS_, isAndroid_)) GetGameObject().SetActive(false);
}

}  // namespace vorel
