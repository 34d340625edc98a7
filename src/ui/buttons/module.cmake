set(MODULE_DEPS engine_app engine_core engine_di engine_scene engine_task engine_tween engine_ui core_haptics
    core_injection core_music core_sound framework_facade)
