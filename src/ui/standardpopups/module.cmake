# The standard popups that need no game service: the lucky wheel and the no-internet notice.
set(MODULE_DEPS engine_app engine_core engine_di engine_scene engine_task engine_tween engine_ui core_appservices
    core_art core_luckyspin core_settings ui_buttons ui_panels ui_widgets)
