# The composition root: the only module that knows every subsystem.
set(MODULE_DEPS engine_app engine_audio engine_core engine_di engine_input engine_os engine_physics engine_prefs
    engine_render engine_runtime engine_scene engine_sdk engine_tween engine_ui core_appservices core_art
    core_backendcontracts core_common core_engagementcontracts core_eventbus core_haptics core_injection core_music core_save
    core_settings core_sound framework_facade framework_loading framework_popups framework_settings framework_startup ui_panels ui_widgets
    gameplay_analytics gameplay_board gameplay_combo gameplay_contracts gameplay_data gameplay_discovery gameplay_flow
    gameplay_hud gameplay_input gameplay_obstacles gameplay_pieces gameplay_player gameplay_scores gameplay_sound
    features_daily features_dailyreward features_experience features_leaderboard features_popups features_powerup
    features_pvp engagement_ads engagement_analytics engagement_appicon engagement_apptracking
    engagement_notifications engagement_rating backend_halvex)
