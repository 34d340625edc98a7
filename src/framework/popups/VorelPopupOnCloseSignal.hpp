#pragma once
// VorelPopupOnCloseSignal: fired on the framework scope's bus by a popup as it closes, before it
// is destroyed; the popup handler drops it from its list.

namespace vorel {

class VorelPopup;

struct VorelPopupOnCloseSignal {
    vorel::VorelPopup* VorelPopup = nullptr;  // alive while the signal fires
};

}  // namespace vorel
