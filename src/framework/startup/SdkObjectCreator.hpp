#pragma once
// SdkObjectCreator: marks the root of the progression analytics SDK's object, which lives under
// the framework handler's object.

#include "engine/scene/Component.hpp"

namespace vorel {

class SdkObjectCreator final : public engine::Component {};

}  // namespace vorel
