set(MODULE_DEPS engine_app engine_core engine_di engine_render engine_scene engine_task engine_ui core_art core_save
    ui_animations ui_buttons ui_panels ui_widgets gameplay_analytics gameplay_discovery gameplay_flow
    gameplay_interruptions gameplay_player gameplay_scores features_leaderboard)
