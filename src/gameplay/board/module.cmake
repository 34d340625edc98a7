set(MODULE_DEPS engine_app engine_core engine_di engine_json engine_physics engine_prefs engine_reactive engine_render
    engine_scene engine_task core_art core_haptics core_injection core_save gameplay_contracts gameplay_data
    gameplay_pieces gameplay_player gameplay_scores)
