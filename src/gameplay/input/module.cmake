set(MODULE_DEPS engine_app engine_core engine_di engine_input engine_physics engine_reactive engine_render
    engine_scene engine_task engine_tween core_injection gameplay_board gameplay_contracts gameplay_data
    gameplay_pieces)
