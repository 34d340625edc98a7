# Levels: the level assets and sets, the level service, the level and mini-game handlers, and the
# level's own screen layer with its header texts.
set(MODULE_DEPS engine_app engine_core engine_di engine_json engine_render engine_scene engine_task engine_tween
    engine_ui core_appservices core_art core_common core_helpers core_injection core_save framework_facade
    framework_settings gameplay_contracts gameplay_flow gameplay_player ui_animations ui_panels ui_tutorials json)
