set(MODULE_DEPS engine_core engine_app engine_task engine_tween engine_scene engine_render engine_prefs engine_di
    core_common core_injection engine_runtime sdl)
