set(MODULE_DEPS engine_app engine_audio engine_core engine_di engine_scene engine_task engine_tween core_helpers
    core_injection core_save)
