set(MODULE_DEPS engine_core core_art engine_app engine_di engine_scene engine_task engine_render engine_runtime engine_ui
    core_composition core_save ui_panels ui_buttons ui_widgets ui_animations gameplay_flow gameplay_player
    gameplay_scores features_leaderboard)
