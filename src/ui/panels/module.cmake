set(MODULE_DEPS engine_core engine_app engine_scene engine_task engine_di engine_reactive engine_ui engine_tween json
    core_injection gameplay_flow ui_buttons)
