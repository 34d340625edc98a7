set(MODULE_DEPS engine_core engine_reactive engine_render engine_scene engine_ui core_art core_injection
    gameplay_contracts gameplay_input gameplay_scores)
