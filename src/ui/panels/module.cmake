set(MODULE_DEPS engine_app engine_core engine_di engine_reactive engine_scene engine_task engine_tween engine_ui
    core_appservices core_injection ui_buttons json)
