set(MODULE_DEPS engine_core engine_app engine_task engine_render engine_audio engine_prefs engine_net engine_scene
        engine_physics engine_tween engine_input engine_ui engine_sdk engine_os engine_debug sdl)
