# The composition root: the only module that knows every subsystem.
set(MODULE_DEPS engine_app engine_audio engine_core engine_di engine_input engine_physics engine_prefs engine_render
    engine_runtime engine_scene engine_sdk engine_tween engine_ui core_appservices core_common core_haptics
    core_injection core_music core_save core_sound framework_settings ui_panels gameplay_analytics gameplay_board
    gameplay_combo gameplay_contracts gameplay_data gameplay_discovery gameplay_flow gameplay_hud gameplay_input
    gameplay_obstacles gameplay_pieces gameplay_player gameplay_scores gameplay_sound features_daily
    features_dailyreward features_experience features_leaderboard features_popups features_powerup features_pvp)
