set(MODULE_DEPS engine_core engine_app engine_task engine_scene engine_di engine_ui engine_render gameplay_board
    gameplay_data gameplay_flow gameplay_scores features_pvp ui_panels)
