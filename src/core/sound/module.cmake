set(MODULE_DEPS engine_app engine_audio engine_core engine_di engine_json engine_scene core_audioart core_injection
    core_music core_save)
