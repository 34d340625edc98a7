set(MODULE_DEPS engine_core core_art engine_app engine_scene engine_physics engine_render engine_runtime engine_di
    gameplay_pieces gameplay_board gameplay_data core_composition)
