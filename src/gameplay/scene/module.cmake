set(MODULE_DEPS gameplay_discovery engine_core engine_di engine_scene engine_physics engine_render engine_runtime core_composition
    core_save core_sound core_music framework_settings gameplay_board gameplay_combo gameplay_data gameplay_flow
    gameplay_input gameplay_player gameplay_scores gameplay_sound ui_panels features_daily features_experience
    features_leaderboard features_playon features_powerup features_pvp gameplay_pieces gameplay_hud gameplay_obstacles
    features_popups)
