#include "core/injection/SceneContext.hpp"

#include "core/injection/ContextService.hpp"

namespace vorel {

SceneContext::~SceneContext() = default;

void SceneContext::Compose(engine::di::Container* parent) {
    container_ = parent ? std::make_unique<engine::di::Container>(*parent) : std::make_unique<engine::di::Container>();
    container_->Install(*this);
    OnComposed();
}

void SceneContext::Run(engine::di::Container* parent) {
    if (!container_) Compose(parent);
    if (container_->IsInitialized() || container_->IsDisposed()) return;
    container_->Initialize();
    OnInitialized();
}

void SceneContext::Start() {
    if (autoRun_) Run(nullptr);
}

void SceneContext::Update() {
    if (container_ && container_->IsInitialized()) container_->Tick();
}

void SceneContext::LateUpdate() {
    if (container_ && container_->IsInitialized()) container_->LateTick();
}

void SceneContext::OnDestroy() {
    if (!container_) return;
    if (ContextService* context = Context()) context->RemoveContainer(*container_);
    // Disposed now, freed with this component at the end of the frame: other objects of the
    // closing scene may still reach the services in their own OnDestroy.
    container_->Dispose();
}

}  // namespace vorel
