set(MODULE_DEPS engine_core engine_di engine_scene engine_input engine_prefs core_save core_sound core_haptics
    framework_settings gameplay_data gameplay_board gameplay_flow gameplay_player ui_panels features_daily
    features_dailyreward features_experience features_leaderboard)
