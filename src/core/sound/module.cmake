set(MODULE_DEPS engine_app engine_audio engine_core engine_di engine_json engine_scene engine_tween core_audioart
    core_injection core_music core_save)
