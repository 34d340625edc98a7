# Hand tutorials and the text panels they share with the level panels: the animated hands, the
# popping texts, the service that makes them from templates, and the templates' art.
set(MODULE_DEPS engine_app engine_core engine_di engine_render engine_scene engine_task engine_tween engine_ui
    core_art core_helpers core_settings ui_animations ui_panels cairo)
