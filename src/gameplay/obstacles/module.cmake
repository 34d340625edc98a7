set(MODULE_DEPS engine_app engine_core engine_physics engine_render engine_scene core_art core_injection
    gameplay_board gameplay_contracts gameplay_data gameplay_pieces)
