set(MODULE_DEPS engine_core engine_di engine_scene engine_physics engine_render engine_runtime core_composition
    core_save framework_settings gameplay_board gameplay_data gameplay_flow gameplay_input gameplay_player
    gameplay_scores ui_panels features_daily features_experience features_leaderboard features_playon
    features_powerup features_pvp gameplay_pieces)
