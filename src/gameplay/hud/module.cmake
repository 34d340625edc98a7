set(MODULE_DEPS engine_core engine_di engine_reactive engine_render engine_scene engine_ui core_art core_injection
    ui_widgets gameplay_contracts gameplay_data gameplay_input gameplay_scores)
