set(MODULE_DEPS engine_app engine_core engine_di engine_os engine_prefs engine_render engine_runtime engine_scene
    engine_task engine_tween core_common core_injection sdl)
