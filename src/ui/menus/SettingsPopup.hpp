#pragma once
// SettingsPopup and TransitionPopup: popups whose whole content is their
// template's (the settings popup's switches, remove-save and close buttons; the
// transition popup's cover); they add nothing to the popup base.

#include "ui/panels/BasePopup.hpp"

namespace vorel {

class SettingsPopup final : public BasePopup {};

class TransitionPopup final : public BasePopup {};

}  // namespace vorel
