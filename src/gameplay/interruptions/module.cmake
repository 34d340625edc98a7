# Interruptions of play: the ad breaks and their popup, the interstitial after a long absence, the
# no-internet check.
set(MODULE_DEPS engine_app engine_core engine_di engine_json engine_scene engine_task core_appservices core_injection
    framework_facade framework_settings ui_panels ui_widgets gameplay_contracts gameplay_flow gameplay_player)
