set(MODULE_DEPS engine_app engine_core engine_di engine_render engine_scene engine_task engine_ui core_helpers ui_panels ui_widgets
    gameplay_contracts gameplay_data gameplay_scores)
