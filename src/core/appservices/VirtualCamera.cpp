/*
 * Keeps one list of enabled cameras: enabling appends, disabling or destruction erases, and Live
 * reads the back, so when the leader goes the view falls to the one enabled before it.
 */
#include "core/appservices/VirtualCamera.hpp"

#include <algorithm>

#include "core/appservices/CameraNoise.hpp"

namespace vorel {

namespace {

// Live virtual cameras in the order they were enabled.
std::vector<VirtualCamera*>& LiveList() {
    static std::vector<VirtualCamera*> list;
    return list;
}

void Remove(VirtualCamera* camera) {
    auto& list = LiveList();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}

}  // namespace

VirtualCamera::~VirtualCamera() {
    Remove(this);
}

CameraNoise* VirtualCamera::Noise() const {
    return GetComponent<CameraNoise>();
}

VirtualCamera* VirtualCamera::Live() {
    const auto& list = LiveList();
    return list.empty() ? nullptr : list.back();
}

void VirtualCamera::OnEnable() {
    // Removing first keeps a camera from appearing twice and moves a re-enabled one to the back.
    Remove(this);
    LiveList().push_back(this);
}

void VirtualCamera::OnDisable() {
    Remove(this);
}

}  // namespace vorel
