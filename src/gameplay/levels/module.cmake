# Levels: the level assets and sets, the level service, and the level and mini-game handlers.
set(MODULE_DEPS engine_app engine_core engine_di engine_json engine_scene engine_task core_appservices core_common
    core_helpers core_injection core_save framework_facade framework_settings gameplay_contracts gameplay_flow
    gameplay_player json)
