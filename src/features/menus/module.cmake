set(MODULE_DEPS engine_app engine_core engine_di engine_render engine_scene engine_task engine_tween engine_ui core_appservices
    core_art core_common core_injection core_save framework_facade ui_animations ui_buttons ui_menus ui_panels ui_widgets
    gameplay_contracts gameplay_data gameplay_flow gameplay_hud gameplay_player gameplay_scores features_buttons
    features_daily)
